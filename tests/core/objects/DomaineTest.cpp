#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Domaine.h"

using namespace kvo;

namespace {

std::array<uint8_t, 8> Octets(const TypeDomaine& D) {
  std::array<uint8_t, 8> o;
  std::memcpy(o.data(), &D, 8);
  return o;
}

}  // namespace

TEST(Domaine, ByteLayout) {
  static_assert(sizeof(TypeDomaine) == 8 && offsetof(TypeDomaine, FEmpty) == 7);
  EXPECT_EQ(Octets(TypeDomaine{1, 52}), (std::array<uint8_t, 8>{0x02, 0, 0, 0, 0, 0, 0x10, 0}));
  EXPECT_EQ(Octets(DomaineComplet), (std::array<uint8_t, 8>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0}));
  EXPECT_EQ(Octets(DomaineVide), (std::array<uint8_t, 8>{}));
  EXPECT_EQ(DomaineComplet.Compter(), 52);
  // Week 9 is bit 1 of byte 1.
  EXPECT_EQ(Octets(TypeDomaine{9})[1], 0x02);
  // The set field is the 7-byte set of 1..52.
  TypeDomaineHebdomadaire s;
  s.Inclure(52);
  EXPECT_EQ(TypeDomaine(s), (TypeDomaine{52}));
}

TEST(Domaine, TypeInfo) {
  const TTypeInfo* info = TypeInfo<TypeDomaine>();
  EXPECT_STREQ(info->Name, "TypeDomaine");
  EXPECT_EQ(info->Size, 8);
  ASSERT_EQ(info->Fields.size(), 2u);
  EXPECT_STREQ(info->Fields[0].Name, "FSemaines");
  EXPECT_EQ(info->Fields[0].Type->Kind, TTypeKind::tkSet);
  EXPECT_EQ(info->Fields[0].Type->MinValue, 1);
  EXPECT_EQ(info->Fields[0].Type->MaxValue, 52);
  EXPECT_STREQ(info->Fields[1].Name, "FEmpty");
  EXPECT_EQ(info->Fields[1].Offset, 7);
}

TEST(Domaine, OnlyWeeksOneToFiftyTwoAreEverSet) {
  TypeDomaine d;
  for (int w : {0, 53, 54, 55, 56, -1, 100}) d.Inclure(w);
  EXPECT_EQ(Octets(d), (std::array<uint8_t, 8>{}));
  d.InclureIntervalle(-5, 60);
  EXPECT_EQ(Octets(d), Octets(DomaineComplet));
  d.InclureIntervalle(10, 5);  // nothing when b < a
  d.Exclure(0);
  EXPECT_EQ(d, DomaineComplet);
}

TEST(Domaine, NonWeekBitsAreIgnoredByTestsButKeptInStoredBytes) {
  // Bit 0, bits 5-7 of byte 6 and byte 7 set, as a file might hold them.
  const TypeDomaine brut = TypeDomaine::DepuisMot(0xFFE0000000000001ull | TypeDomaine::Bit(3));
  EXPECT_EQ(brut, (TypeDomaine{3}));
  EXPECT_EQ(brut.Compter(), 1);
  EXPECT_EQ(brut.PremiereSemaine(), 3);
  EXPECT_EQ(brut.DerniereSemaine(), 3);
  EXPECT_EQ(brut.ToString(), QStringLiteral("[3]"));
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(brut, TypeDomaine{3}), 0);
  // Changing the weeks in place keeps the other bits; a built domain clears them.
  TypeDomaine d = brut;
  d.Inclure(4);
  EXPECT_EQ(d.EnMot(), brut.EnMot() | TypeDomaine::Bit(4));
  EXPECT_EQ((brut + TypeDomaine{4}).EnMot(), TypeDomaine::Bit(3) | TypeDomaine::Bit(4));
  EXPECT_EQ((brut * brut).FEmpty, 0);
  // Copier copies the 7 set bytes only.
  TypeDomaine cible = TypeDomaine::DepuisMot(uint64_t(0xAB) << 56);
  cible.Copier(brut);
  EXPECT_EQ(cible.FEmpty, 0xAB);
  EXPECT_EQ(cible.EnMot() & 0x00FFFFFFFFFFFFFFull, brut.EnMot() & 0x00FFFFFFFFFFFFFFull);
}

TEST(Domaine, SetOperations) {
  const TypeDomaine a{1, 2, 3, 10}, b{3, 10, 52};
  EXPECT_EQ(a * b, (TypeDomaine{3, 10}));
  EXPECT_EQ(TypeDomaine::Intersection(a, b), (TypeDomaine{3, 10}));
  EXPECT_EQ(a + b, (TypeDomaine{1, 2, 3, 10, 52}));
  EXPECT_EQ(a - b, (TypeDomaine{1, 2}));
  EXPECT_EQ(a ^ b, (TypeDomaine{1, 2, 52}));
  EXPECT_TRUE((TypeDomaine{3}) <= a);
  EXPECT_FALSE(b <= a);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.Contient(10) && !a.Contient(11) && !a.Contient(0));
  EXPECT_EQ(DomaineVide.PremiereSemaine(), 0);
  EXPECT_EQ(DomaineVide.DerniereSemaine(), 0);
  EXPECT_EQ(b.DerniereSemaine(), 52);
  std::vector<int> semaines;
  for (int w : a) semaines.push_back(w);
  EXPECT_EQ(semaines, (std::vector<int>{1, 2, 3, 10}));
}

TEST(Domaine, TextForms) {
  struct {
    TypeDomaine D;
    const char* Texte;
  } const cas[] = {
      {TypeDomaine{1, 2, 3, 7, 9, 10}, "[1..3,7,9..10]"},
      {TypeDomaine{}, "[]"},
      {TypeDomaine{1, 52}, "[1,52]"},
      {DomaineComplet, "[1..52]"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.D.ToString(), QString::fromLatin1(c.Texte));
    TypeDomaine lu;
    EXPECT_TRUE(TypeDomaine::DepuisChaine(QString::fromLatin1(c.Texte), lu)) << c.Texte;
    EXPECT_EQ(lu, c.D) << c.Texte;
  }
  EXPECT_EQ(TStringReprDomaine::ToStringRepr(TypeDomaine{1, 2, 3, 7}), QStringLiteral("[1,2,3,7]"));
}

TEST(Domaine, DepuisChaineRefusesBadTexts) {
  TypeDomaine d;
  EXPECT_TRUE(TypeDomaine::DepuisChaine(QStringLiteral("[1..3,7]"), d));
  EXPECT_EQ(d, (TypeDomaine{1, 2, 3, 7}));
  EXPECT_TRUE(TypeDomaine::DepuisChaine(QStringLiteral("[5..3]"), d));
  EXPECT_TRUE(d.EstVide());
  for (const char* texte : {"[0]", "[53]", "1..3", "[1..]", "[", "[1,]", "[a]", "[1..60]"})
    EXPECT_FALSE(TypeDomaine::DepuisChaine(QString::fromLatin1(texte), d)) << texte;
  // The weeks read before the bad item stay.
  EXPECT_FALSE(TypeDomaine::DepuisChaine(QStringLiteral("[4,6,99,8]"), d));
  EXPECT_EQ(d, (TypeDomaine{4, 6}));
}

TEST(Domaine, Comparers) {
  // Read as numbers: the domain whose highest differing week is present is after.
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(TypeDomaine{1, 5}, TypeDomaine{2, 3}), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(TypeDomaine{2}, TypeDomaine{52}), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(TypeDomaine{2}, TypeDomaine{2}), 0);
  // The older order: the lowest week held by exactly one decides, its holder first.
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(TypeDomaine{1, 5}, TypeDomaine{2, 3}), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(TypeDomaine{2}, TypeDomaine{2, 52}), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(TypeDomaine{}, TypeDomaine{}), 0);
}

TEST(Domaine, DeclaredComparerSerialiserAndTextForm) {
  const TAttributsType* a = AttributsType(TypeInfo<TypeDomaine>());
  ASSERT_TRUE(a && a->Comparateur && a->Serialiseur && a->StringRepr);
  const TypeDomaine x{1, 5}, y{2, 3};
  EXPECT_EQ(a->Comparateur(&x, &y), 1);
  EXPECT_EQ(a->StringRepr->ToStringRepr(&x), QStringLiteral("[1,5]"));

  // The 8 bytes as one Int64, every bit kept; a failed read changes nothing.
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, false));
  TypeDomaine brut = TypeDomaine::DepuisMot(0xAB00000000000003ull);
  EXPECT_EQ(a->Serialiseur(TypeModeSerialisation::mSerialise, &brut, f.get()), 8);
  EXPECT_EQ(flux->Bytes(), QByteArray::fromHex("03000000000000AB"));
  flux->SetPosition(0);
  TypeDomaine lu;
  EXPECT_EQ(a->Serialiseur(TypeModeSerialisation::mDeserialise, &lu, f.get()), 8);
  EXPECT_EQ(lu.EnMot(), brut.EnMot());
  TypeDomaine intact{7};
  EXPECT_EQ(a->Serialiseur(TypeModeSerialisation::mDeserialise, &intact, f.get()), -1);
  EXPECT_EQ(intact, (TypeDomaine{7}));
}
