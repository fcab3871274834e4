#include <gtest/gtest.h>

#include "core/containers/InfosGlobales.h"
#include "core/objects/Comparateurs.h"
#include "core/rtl/DateTime.h"

using namespace kvo;

namespace {
KVO_ENUM(TypeCourt, uint8_t, Un, Deux)
KVO_ENUM(TypeLarge, uint16_t, L0 = 0, L300 = 300)
}  // namespace

TEST(Comparateurs, BuiltInComparersAnswerMinusOneZeroOne) {
  double a = 0.1 + 0.2, b = 0.3;
  EXPECT_EQ(TBaseComparer::ComparerReal(&a, &b), 0);
  EXPECT_NE(TBaseComparer::ComparerDouble(&a, &b), 0);
  double c = 1.0, d = 1.0 + 1e-9;
  EXPECT_EQ(TBaseComparer::ComparerReal(&c, &d), -1);
  double grand = 1e15, voisin = 1e15 + 0.5;  // within 1e-12 of the magnitude
  EXPECT_EQ(TBaseComparer::ComparerReal(&grand, &voisin), 0);

  TDateTime j1 = EncodeDate(2024, 3, 1), j2 = EncodeDate(2024, 3, 31) + 0.75, j3 = EncodeDate(2024, 4, 1);
  EXPECT_EQ(TBaseComparer::ComparerMois(&j1, &j2), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&j2, &j3), -1);
  TDateTime d1 = EncodeDate(2023, 12, 31);
  EXPECT_EQ(TBaseComparer::ComparerMois(&j1, &d1), 1);

  uint32_t u1 = 1, u2 = 4000000000u;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&u1, &u2), -1);
  EXPECT_EQ(TBaseComparer::ComparerInteger(&u1, &u2), 1);  // signed
  uint16_t w1 = 2, w2 = 65535;
  EXPECT_EQ(TBaseComparer::ComparerWord(&w1, &w2), -1);

  QString s1 = QStringLiteral("élève"), s2 = QStringLiteral("Élève"), s3 = QStringLiteral("eleve");
  EXPECT_EQ(TBaseComparer::ComparerTexte(&s1, &s2), 0);
  EXPECT_NE(TBaseComparer::ComparerString(&s1, &s2), 0);
  EXPECT_EQ(TBaseComparer::ComparerTexte(&s3, &s1), -1);

  const uint8_t court1[] = {3, 'a', 'b', 'c'}, court2[] = {3, 'A', 'B', 'C'};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(court1, court2), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(court1, court2), 0);

  const uint8_t o1[] = {1, 2, 200}, o2[] = {1, 2, 3};
  EXPECT_EQ(TBaseComparer::ComparerOctets(o1, o2, 3), 1);
  EXPECT_EQ(TBaseComparer::ComparerOctets(o1, o2, 2), 0);
}

TEST(Comparateurs, DefaultComparerByKindNeverReadsPastTheField) {
  struct Cas {
    const TTypeInfo* type;
    TComparateur_ attendu;
  };
  const Cas cas[] = {
      {TypeInfo<int32_t>(), &TBaseComparer::ComparerInteger},
      {TypeInfo<uint32_t>(), &TBaseComparer::ComparerInteger},
      {TypeInfo<uint8_t>(), &TBaseComparer::ComparerByte},
      {TypeInfo<int16_t>(), &TBaseComparer::ComparerSmallInt},
      {TypeInfo<uint16_t>(), &TBaseComparer::ComparerWord},
      {TypeInfo<char16_t>(), &TBaseComparer::ComparerChar},
      {TypeInfo<bool>(), &TBaseComparer::ComparerByte},
      {TypeInfo<TypeCourt>(), &TBaseComparer::ComparerByte},
      {TypeInfo<TypeLarge>(), nullptr},
      {TypeInfo<double>(), &TBaseComparer::ComparerReal},
      {TypeInfo<TDateTime>(), &TBaseComparer::ComparerReal},
      {TypeInfo<float>(), nullptr},
      {TypeInfo<QString>(), &TBaseComparer::ComparerTexte},
      {TypeInfo<int64_t>(), nullptr},
      {TypeInfo<TGUID>(), nullptr},
      {nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type ? c.type->Name : "nil");
    EXPECT_EQ(ComparateurParDefaut(c.type, c.type ? c.type->Size : 0), c.attendu);
  }
}

namespace {
int gCalculs = 0;
class TInfosComptees : public TSingletonInfosGlobales<int> {
 protected:
  int CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) override {
    ++gCalculs;
    return AInfos ? ASize : 0;
  }
};
}  // namespace

TEST(Comparateurs, EachTypeIsWorkedOutOnce) {
  TInfosComptees infos;
  EXPECT_EQ(infos.GetInfo(TypeInfo<uint16_t>(), 2), 2);
  EXPECT_EQ(infos.GetInfo(TypeInfo<uint16_t>(), 2), 2);
  EXPECT_EQ(infos.GetInfo(nullptr, 0), 0);
  EXPECT_EQ(infos.GetInfo(nullptr, 0), 0);
  EXPECT_EQ(gCalculs, 2);
}
