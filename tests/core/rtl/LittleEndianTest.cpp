#include "core/rtl/LittleEndian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kvo;

TEST(LittleEndian, PutAndGetTable) {
  uint8_t b[8];
  PutLE<int32_t>(b, -2);
  EXPECT_EQ(0, std::memcmp(b, "\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(GetLE<int32_t>(b), -2);
  PutLE<uint16_t>(b, 258);
  EXPECT_EQ(0, std::memcmp(b, "\x02\x01", 2));
  PutLE<double>(b, 1.0);
  EXPECT_EQ(0, std::memcmp(b, "\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
  EXPECT_EQ(GetLE<double>(b), 1.0);
  PutLE<float>(b, -2.0f);
  EXPECT_EQ(0, std::memcmp(b, "\x00\x00\x00\xC0", 4));
  PutLE<uint64_t>(b, 0x0102030405060708ull);
  EXPECT_EQ(0, std::memcmp(b, "\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  EXPECT_EQ(GetLE<uint64_t>(b), 0x0102030405060708ull);
  static_assert(detail::Inverser<uint32_t>(0x01020304u) == 0x04030201u);
}

TEST(Extended80, KnownBytesAndRoundTripOverEdgeValues) {
  using L = std::numeric_limits<long double>;
  struct Cas {
    long double Valeur;
    uint64_t Significande;
    uint16_t ExposantEtSigne;
  } cas[] = {
      {0.0L, 0, 0x0000},
      {-0.0L, 0, 0x8000},
      {1.0L, 0x8000000000000000ull, 0x3FFF},
      {-2.0L, 0x8000000000000000ull, 0xC000},
      {0.1L, 0xCCCCCCCCCCCCCCCDull, 0x3FFB},
      {3.0L, 0xC000000000000000ull, 0x4000},
      {L::infinity(), 0x8000000000000000ull, 0x7FFF},
      {-L::infinity(), 0x8000000000000000ull, 0xFFFF},
      {L::quiet_NaN(), 0xC000000000000000ull, 0x7FFF},
      {L::max(), 0xFFFFFFFFFFFFFFFFull, 0x7FFE},
      {L::min(), 0x8000000000000000ull, 0x0001},
      {L::denorm_min(), 1, 0x0000},
      {std::ldexp(0.75L, -16382), 0x6000000000000000ull, 0x0000},  // a denormal
  };
  for (const Cas& c : cas) {
    for (const TExtended80& e : {TExtended80::DepuisLongDouble(c.Valeur), detail::EncoderExtendedCalcul(c.Valeur)}) {
      EXPECT_EQ(e.Significande(), c.Significande) << double(c.Valeur);
      EXPECT_EQ(e.ExposantEtSigne(), c.ExposantEtSigne) << double(c.Valeur);
    }
    const TExtended80 e = TExtended80::DepuisLongDouble(c.Valeur);
    for (long double lu : {e.EnLongDouble(), detail::DecoderExtendedCalcul(e)}) {
      if (std::isnan(c.Valeur)) {
        EXPECT_TRUE(std::isnan(lu));
      } else {
        EXPECT_EQ(lu, c.Valeur);
        EXPECT_EQ(std::signbit(lu), std::signbit(c.Valeur));
      }
    }
  }
  // Doubles go through unchanged; extended values beyond a double become infinities.
  for (double d : {0.1, -1e300, 4.9406564584124654e-324, 1.7976931348623157e308})
    EXPECT_EQ(TExtended80::DepuisDouble(d).EnDouble(), d);
  EXPECT_EQ(TExtended80::DepuisLongDouble(L::max()).EnDouble(), std::numeric_limits<double>::infinity());
  // An unnormal (exponent set, integer bit clear) is not a number.
  TExtended80 anormal;
  PutLE<uint64_t>(anormal.Octets, 0x4000000000000000ull);
  PutLE<uint16_t>(anormal.Octets + 8, 0x3FFF);
  EXPECT_TRUE(std::isnan(detail::DecoderExtendedCalcul(anormal)));
}
