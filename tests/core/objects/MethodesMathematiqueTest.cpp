#include "core/objects/MethodesMathematique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/rtl/Exceptions.h"

using namespace kvo;
using M = TMethodesMathematique;

namespace {

TEST(MethodesMathematique, SaturatingAdditionOfSmallInts) {
  struct TCas {
    int16_t Depart, Increment, Resultat;
    bool Reponse;
  };
  const TCas cas[] = {
      {32760, 10, 32767, false},   // reaches plus infinity
      {32767, -100, 32767, false},  // plus infinity absorbs
      {-32760, -10, -32766, true},  // bottom: the lowest finite value
      {5, -32767, -32767, true},   // minus infinity replaces
      {-32767, 5, -32767, true},   // and absorbs
      {100, -30, 70, false},
      {32767, -32767, 32767, false},  // an infinite result is kept
  };
  for (const TCas& c : cas) {
    int16_t r = c.Depart;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.Increment), c.Reponse) << c.Depart << " + " << c.Increment;
    EXPECT_EQ(r, c.Resultat) << c.Depart << " + " << c.Increment;
  }
  int16_t r = 32767;
  EXPECT_TRUE(M::DebordeSurAjout(r, -32767));  // the infinite increment wins
  EXPECT_EQ(r, -32767);
}

TEST(MethodesMathematique, SaturatingIntegersAndProducts) {
  int32_t r = 2147483640;
  EXPECT_FALSE(M::IncrementerSansDebordement(r, 100));
  EXPECT_EQ(r, 2147483647);
  r = -2147483640;
  EXPECT_TRUE(M::IncrementerSansDebordement(r, -100));
  EXPECT_EQ(r, -2147483646);
  EXPECT_EQ(M::ProduitSansDebordement(-70000, 70000), -2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(-70000, -70000), 2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(0, 123456789), 0);
  EXPECT_EQ(M::ProduitSansDebordement(-46340, 46340), -2147395600);
  EXPECT_EQ(M::ProduitSansDebordement(std::numeric_limits<int32_t>::min(), 1), -2147483647);
}

TEST(MethodesMathematique, IntegerPartForgivesNoiseAndRoundingModes) {
  EXPECT_EQ(M::PartieEntiere(2.9999999999999), 3);
  EXPECT_EQ(M::PartieEntiere(2.999), 2);
  EXPECT_EQ(M::PartieEntiere(-0.5), -1);
  EXPECT_EQ(M::PartieEntiere(2147483647.0), 2147483647);
  EXPECT_EQ(M::PartieEntiere(1e300), 2147483647);
  EXPECT_EQ(M::PartieEntiere(-1e300), -2147483647);
  EXPECT_EQ(M::PartieEntiere(-std::numeric_limits<double>::infinity()), -2147483647);
  EXPECT_EQ(M::ReelEnEntier(-2.5, TypeArrondi::ArrondiAuPlusProche), -2);
  EXPECT_EQ(M::ReelEnEntier(2.5, TypeArrondi::ArrondiAuPlusProche), 3);
  EXPECT_EQ(M::ReelEnEntier(2.1, TypeArrondi::ArrondiParExces), 3);
  EXPECT_EQ(M::ReelEnEntier(-2.1, TypeArrondi::ArrondiParDefaut), -3);
  EXPECT_TRUE(std::isinf(M::EntierEnReel(-2147483647)) && M::EntierEnReel(-2147483647) < 0);
  EXPECT_EQ(M::EntierEnReel(-2147483646), -2147483646.0);
}

TEST(MethodesMathematique, NaNRaisesInvalidOpInEveryRoundingMode) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  try {
    M::PartieEntiere(nan);
    FAIL() << "NaN accepted";
  } catch (const EInvalidOp& e) {
    EXPECT_TRUE(e.Message().contains("NaN")) << e.Message().toStdString();
  }
  for (TypeArrondi a : ToutesLesValeurs<TypeArrondi>{}) EXPECT_THROW(M::ReelEnEntier(nan, a), EInvalidOp);
}

TEST(MethodesMathematique, ChecksumsOfTheReferenceText) {
  const char abc[] = "abc";
  EXPECT_EQ(M::Crc16(abc, 3), 0x9738);
  EXPECT_EQ(M::Crc32(abc, 3), 0xCA6598D0u);
  EXPECT_EQ(M::Crc32(abc, 0), 0u);
  // UTF-16 code units, low byte first.
  const uint8_t utf16[] = {'a', 0, 0xE9, 0};
  EXPECT_EQ(M::Crc32(QStringLiteral("aé")), M::Crc32(utf16, 4));
  // The catalogue's check value of CRC-16/ARC.
  EXPECT_EQ(M::Crc16("123456789", 9), 0xBB3D);
}

TEST(MethodesMathematique, DivisionTowardMinusInfinity) {
  EXPECT_EQ(M::DivExact(-7, 2), -4);
  EXPECT_EQ(M::DivExact(-8, 2), -4);
  EXPECT_EQ(M::DivExact(7, 2), 3);
  int32_t d = 0, m = 0;
  M::DivModExact(-7, 2, d, m);
  EXPECT_EQ(d, -4);
  EXPECT_EQ(m, 1);
  M::DivModExact(7, 2, d, m);
  EXPECT_EQ(d, 3);
  EXPECT_EQ(m, 1);
  EXPECT_THROW(M::DivExact(1, 0), EZeroDivide);
  EXPECT_THROW(M::DivModExact(1, 0, d, m), EZeroDivide);
  EXPECT_THROW(M::DivExact(std::numeric_limits<int32_t>::min(), -1), EIntOverflow);
  EXPECT_THROW(M::PourcentageValeur(1, 1, 0), EZeroDivide);
  EXPECT_EQ(M::PourcentageValeur(2000000000, 2000000000, 2000000000), 2000000000);  // no 32-bit overflow
  EXPECT_EQ(M::PourcentageValeur(-7, 1, 2), -3);  // toward zero
}

TEST(MethodesMathematique, PrimesCountsAndDelays) {
  struct TCas {
    uint32_t N;
    bool Premier;
  };
  for (TCas c : {TCas{9, false}, {25, false}, {2, true}, {1, true}, {0, false}, {3, true}, {49, false},
                 {4294967291u, true}, {4294967295u, false}})
    EXPECT_EQ(M::EstNombrePremier(c.N), c.Premier) << c.N;
  const uint8_t ensemble[] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(M::CompterElements(ensemble, 3), 10u);
  EXPECT_EQ(M::CompterElements(ensemble, 0), 0u);
  EXPECT_TRUE(EstDansLeDelai(5, 0xFFFFFFFEu, 7));  // wrapped tick count
  EXPECT_FALSE(EstDansLeDelai(10, 0xFFFFFFFEu, 7));
  EXPECT_TRUE(EstDansLeDelai(1, 1000, 0));
}

TEST(MethodesMathematique, NarrowingReportsOverflowOnly) {
  EXPECT_FLOAT_EQ(ExtendedEnSingle(0.1L), 0.1f);
  EXPECT_DOUBLE_EQ(ExtendedEnDouble(0.1L), 0.1);
  EXPECT_THROW(ExtendedEnSingle(1e39L), EInvalidOp);
  EXPECT_THROW(ExtendedEnDouble(1e309L), EInvalidOp);
  EXPECT_TRUE(std::isinf(ExtendedEnSingle(std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(ExtendedEnDouble(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace
