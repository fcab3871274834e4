#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/objects/AttributsType.h"
#include "core/objects/Duree.h"

using namespace kvo;

namespace {
constexpr double kMinute = 1.0 / 1440;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfini = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Duree, LayoutAndTypeInfo) {
  static_assert(sizeof(TypeDuree) == 8);
  const TTypeInfo* info = TypeInfo<TypeDuree>();
  EXPECT_STREQ(info->Name, "TypeDuree");
  EXPECT_EQ(info->Kind, TTypeKind::tkRecord);
  EXPECT_EQ(info->Size, 8);
  ASSERT_EQ(info->Fields.size(), 1u);
  EXPECT_STREQ(info->Fields[0].Name, "FValeur");
  EXPECT_EQ(info->Fields[0].Type, TypeInfo<double>());
  const TAttributsType* a = AttributsType(info);
  ASSERT_TRUE(a && a->Comparateur);
  const TypeDuree x = 1.0, y = 1.0 + 1e-13, z = 2.0;
  EXPECT_EQ(a->Comparateur(&x, &y), 0);
  EXPECT_EQ(a->Comparateur(&z, &x), 1);
}

TEST(Duree, ToleranceOfComparisons) {
  const TypeDuree d = 1.0;
  const TypeDuree proche = 1.0 + 1e-13;
  EXPECT_TRUE(d == proche);
  EXPECT_FALSE(d != proche);
  EXPECT_FALSE(d < proche);
  EXPECT_TRUE(d <= proche);
  EXPECT_EQ(TypeDuree::Comparer(d, proche), 0);
  // The tolerance is relative for large values: 1e-12 x the smaller magnitude.
  EXPECT_EQ(TypeDuree::Comparer(1e6, 1e6 + 5e-7), 0);
  EXPECT_EQ(TypeDuree::Comparer(1e6, 1e6 + 2e-6), -1);
  EXPECT_EQ(TypeDuree::Comparer(0.0, 2e-12), -1);
  EXPECT_EQ(TypeDuree::Comparer(2e-12, 0.0), 1);
  // With reals in both operand orders.
  EXPECT_TRUE(d == 1.0 && 1.0 == d && 0.5 < d && d > 0.5 && 2.0 >= d);
  // An infinity equals itself.
  EXPECT_EQ(TypeDuree::Comparer(kInfini, kInfini), 0);
  EXPECT_EQ(TypeDuree::Comparer(-kInfini, 1.0), -1);
}

TEST(Duree, DeclaredComparerTakesIdenticalBytesAsEqual) {
  EXPECT_EQ(TComparerDuree::ComparerDurees(kNaN, kNaN), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(1.0, 1.0 + 1e-13), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(1.0, 2.0), -1);
}

TEST(Duree, Arithmetic) {
  TypeDuree d = 0.5;
  d += 0.25;
  d -= 0.5;
  EXPECT_DOUBLE_EQ(d.EnReel(), 0.25);
  EXPECT_DOUBLE_EQ((-d).EnReel(), -0.25);
  EXPECT_DOUBLE_EQ((d * 4.0).EnReel(), 1.0);
  EXPECT_DOUBLE_EQ((4.0 * d).EnReel(), 1.0);
  EXPECT_DOUBLE_EQ((d / 2.0).EnReel(), 0.125);
  EXPECT_DOUBLE_EQ(TypeDuree::Rapport(1.0, d), 4.0);
  EXPECT_EQ(TypeDuree::IntDivide(1.0, 0.3), 3);
  // Noise below an integer is forgiven: 0.3 / 0.1 is 2.9999999999999996.
  EXPECT_EQ(TypeDuree::IntDivide(0.3, 0.1), 3);
  EXPECT_EQ(TypeDuree::IntDivide(1.0, 0.0), 2147483647);
}

TEST(Duree, WholeUnitsRoundHalvesUp) {
  EXPECT_EQ(TypeDuree(0.5 * kMinute).EnNombreDUnites(kMinutesParJour), 1);
  EXPECT_EQ(TypeDuree(-0.5 * kMinute).EnNombreDUnites(kMinutesParJour), 0);
  EXPECT_EQ(TypeDuree(90 * kMinute).EnNombreDUnites(kMinutesParJour), 90);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisNombreDUnites(90, kMinutesParJour).EnReel(), 90.0 / 1440);
  EXPECT_TRUE(TypeDuree(kNaN).EstNulle());
  EXPECT_TRUE(TypeDuree(-kInfini).EstInfinie());
  EXPECT_FALSE(TypeDuree(1.0).EstNulle() || TypeDuree(1.0).EstInfinie());
}

TEST(Duree, MinutesAndHundredths) {
  struct {
    int Minutes;
    int Centiemes;
  } const cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {30, 50}, {61, 102}, {89, 148}, {90, 150}};
  for (const auto& c : cas) {
    const TypeDuree d = c.Minutes * kMinute;
    EXPECT_EQ(d.EnCentiemes(), c.Centiemes) << c.Minutes << " min";
    EXPECT_EQ(TypeDuree::DepuisCentiemes(c.Centiemes), d) << c.Centiemes << " centiemes";
  }
}

TEST(Duree, HundredthsRoundTripForEveryWholeMinute) {
  for (int m = 0; m <= 100000; ++m) {
    const TypeDuree d = m * kMinute;
    const TypeDuree aller = TypeDuree::ConvertirMinutesEnCentiemes(d);
    const TypeDuree retour = TypeDuree::ConvertirCentiemesEnMinutes(aller);
    ASSERT_EQ(retour.EnNombreDUnites(kMinutesParJour), m) << m;
    ASSERT_EQ(retour, d) << m;
    ASSERT_EQ(TypeDuree::ConvertirCentiemesEnMinutes(-aller), -d) << m;
  }
}

TEST(Duree, ConversionsLeaveSpecialAndHugeValuesAlone) {
  EXPECT_TRUE(TypeDuree::ConvertirMinutesEnCentiemes(kNaN).EstNulle());
  EXPECT_EQ(TypeDuree::ConvertirMinutesEnCentiemes(kInfini).EnReel(), kInfini);
  EXPECT_EQ(TypeDuree::ConvertirMinutesEnCentiemes(400000.0).EnReel(), 400000.0);
  EXPECT_EQ(TypeDuree::ConvertirCentiemesEnMinutes(300000.0).EnReel(), 300000.0);
}
