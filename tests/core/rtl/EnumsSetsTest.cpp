#include <gtest/gtest.h>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Set.h"
#include "core/rtl/TypeInfo.h"

using namespace kvo;

namespace {
KVO_ENUM(TypeProduit, uint8_t, PVH_NONASSIGNE, PVH_TAVRIN, PVH_KVO, PVH_QUIRANE, PVH_OX, PVH_BASEUTILISATEUR,
         PVH_TEST, PVH_OUTIL)
KVO_ENUM(TypeCode, uint16_t, CodeA = 3, CodeB, CodeC = 10)
KVO_ENUM(TypeGrand, uint8_t, G0, G1, G2, G3, G4, G5, G6, G7, G8, G9, G10)
}  // namespace

TEST(Enums, TraitsReadNamesAndOrdinalsOffTheDeclaration) {
  using T = EnumTraits<TypeProduit>;
  static_assert(T::Low == 0 && T::High == 7 && T::Count == 8);
  EXPECT_EQ(T::Nom(TypeProduit::PVH_KVO), "PVH_KVO");
  EXPECT_EQ(T::Nom(TypeProduit::PVH_OUTIL), "PVH_OUTIL");
  TypeProduit p;
  ASSERT_TRUE(T::DepuisNom("pvh_test", p));
  EXPECT_EQ(p, TypeProduit::PVH_TEST);
  EXPECT_FALSE(T::DepuisNom("PVH_", p));
  EXPECT_EQ(T::Succ(TypeProduit::PVH_KVO), TypeProduit::PVH_QUIRANE);
  EXPECT_THROW(T::Succ(TypeProduit::PVH_OUTIL), ERangeError);
  EXPECT_THROW(T::Pred(TypeProduit::PVH_NONASSIGNE), ERangeError);

  using C = EnumTraits<TypeCode>;
  static_assert(C::Low == 3 && C::High == 10);
  EXPECT_EQ(Ord(TypeCode::CodeB), 4);
  EXPECT_EQ(C::Nom(TypeCode::CodeC), "CodeC");
  EXPECT_TRUE(C::Nom(static_cast<TypeCode>(5)).isEmpty());
  EXPECT_THROW(C::DepuisOrd(5), ERangeError);
}

TEST(Sets, ByteLayoutFollowsOrdinalBits) {
  static_assert(sizeof(TSet<TypeProduit>) == 1);
  static_assert(sizeof(TSet<TypeGrand>) == 2);
  static_assert(sizeof(TSet<uint8_t, 1, 52>) == 7);
  static_assert(sizeof(TSet<uint8_t, 8, 15>) == 1);  // Min div 8 shifts the first byte
  static_assert(std::is_trivially_copyable_v<TSet<TypeGrand>>);

  TSet<TypeGrand> g{TypeGrand::G0, TypeGrand::G3, TypeGrand::G9};
  EXPECT_EQ(g.Octets[0], 0x09);
  EXPECT_EQ(g.Octets[1], 0x02);

  TSet<uint8_t, 1, 52> semaines{1, 52};
  EXPECT_EQ(semaines.Octets[0], 0x02);
  EXPECT_EQ(semaines.Octets[6], 0x10);

  TSet<uint8_t, 8, 15> haut{8, 15};
  EXPECT_EQ(haut.Octets[0], 0x81);
}

TEST(Sets, OperatorsAndTextForms) {
  using S = TSet<uint8_t, 0, 255>;
  S a{1, 2, 3, 7}, b{3, 200};
  EXPECT_EQ((a + b).ToString(), "[1,2,3,7,200]");
  EXPECT_EQ((a - b).ToString(), "[1,2,7]");
  EXPECT_EQ((a * b).ToString(), "[3]");
  EXPECT_TRUE((S{1, 7} <= a));
  EXPECT_FALSE(b <= a);
  EXPECT_TRUE((a >= S{2}));
  EXPECT_EQ(a.Compter(), 4);
  EXPECT_TRUE(S{}.EstVide());
  EXPECT_EQ(S{}.ToString(), "[]");

  TSet<TypeProduit> p{TypeProduit::PVH_KVO, TypeProduit::PVH_TAVRIN};
  EXPECT_EQ(p.ToString(), "[PVH_TAVRIN,PVH_KVO]");
  p.Exclure(TypeProduit::PVH_KVO);
  EXPECT_FALSE(p.Contient(TypeProduit::PVH_KVO));

  TSet<uint8_t, 1, 52> semaines;
  EXPECT_THROW(semaines.Inclure(53), ERangeError);
  EXPECT_THROW(semaines.Inclure(0), ERangeError);
  EXPECT_FALSE(semaines.Contient(0));
}

namespace {
struct TypeAdresse {
  uint16_t Rue;
  uint32_t Ville;
};
KVO_RECORD(TypeAdresse, KVO_FIELD(Rue), KVO_FIELD(Ville))

struct TypeExemple {
  uint32_t Ident;
  TypeAdresse Adresse;
  TEnumArray<TypeProduit, uint8_t> Heures;
  TSet<TypeGrand> Groupes;
  double Poids;
};
KVO_RECORD(TypeExemple, KVO_FIELD(Ident), KVO_FIELD(Adresse), KVO_FIELD(Heures), KVO_FIELD(Groupes),
           KVO_FIELD(Poids))
}  // namespace

TEST(TypeInfo, NamesKindsAndSizesOfBuiltInTypes) {
  struct Cas {
    const TTypeInfo* info;
    const char* nom;
    TTypeKind kind;
    int taille;
  };
  const Cas cas[] = {
      {TypeInfo<uint32_t>(), "Cardinal", TTypeKind::tkInteger, 4},
      {TypeInfo<int32_t>(), "Integer", TTypeKind::tkInteger, 4},
      {TypeInfo<int64_t>(), "Int64", TTypeKind::tkInt64, 8},
      {TypeInfo<bool>(), "Boolean", TTypeKind::tkEnumeration, 1},
      {TypeInfo<double>(), "Double", TTypeKind::tkFloat, 8},
      {TypeInfo<QString>(), "string", TTypeKind::tkUString, int(sizeof(void*))},
      {TypeInfo<TGUID>(), "TGUID", TTypeKind::tkRecord, 16},
      {TypeInfo<TypeProduit>(), "TypeProduit", TTypeKind::tkEnumeration, 1},
      {TypeInfo<TypeCode>(), "TypeCode", TTypeKind::tkEnumeration, 2},
  };
  for (const Cas& c : cas) {
    EXPECT_STREQ(c.info->Name, c.nom);
    EXPECT_EQ(c.info->Kind, c.kind) << c.nom;
    EXPECT_EQ(c.info->Size, c.taille) << c.nom;
  }
  EXPECT_EQ(EnumTraits<TTypeKind>::Nom(TTypeKind::tkInteger), "tkInteger");
  EXPECT_EQ(TypeInfo<TypeCode>()->MinValue, 3);
  EXPECT_EQ(TypeInfo<TypeProduit>()->EnumNames[2], "PVH_KVO");
  EXPECT_EQ(TypeInfo<TypeProduit>()->OrdType, TOrdType::otUByte);
}

TEST(TypeInfo, RecordFieldsCarryOffsetsAndNestedTypes) {
  const TTypeInfo* t = TypeInfo<TypeExemple>();
  ASSERT_EQ(t->Kind, TTypeKind::tkRecord);
  EXPECT_STREQ(t->Name, "TypeExemple");
  EXPECT_EQ(t->Size, int(sizeof(TypeExemple)));
  ASSERT_EQ(t->Fields.size(), 5u);
  EXPECT_STREQ(t->Fields[1].Name, "Adresse");
  EXPECT_EQ(t->Fields[1].Offset, int(offsetof(TypeExemple, Adresse)));
  EXPECT_EQ(t->Fields[1].Type->Fields[1].Offset, int(offsetof(TypeAdresse, Ville)));
  const TTypeInfo* heures = t->Fields[2].Type;
  EXPECT_EQ(heures->Kind, TTypeKind::tkArray);
  EXPECT_EQ(heures->IndexType, TypeInfo<TypeProduit>());
  EXPECT_EQ(heures->NombreElements(), 8);
  EXPECT_EQ(t->Fields[3].Type->Kind, TTypeKind::tkSet);
  EXPECT_EQ(t->Fields[3].Type->ElemType, TypeInfo<TypeGrand>());
}
