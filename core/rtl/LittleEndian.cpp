#include "core/rtl/LittleEndian.h"

#include <cmath>
#include <limits>

namespace kvo {

namespace {
constexpr bool kLongDoubleX87 = std::numeric_limits<long double>::digits == 64 &&
                                std::numeric_limits<long double>::max_exponent == 16384 &&
                                std::endian::native == std::endian::little;
constexpr int kBiais = 16383;
}  // namespace

namespace detail {

TExtended80 EncoderExtendedCalcul(long double x) {
  TExtended80 r;
  uint16_t signe = std::signbit(x) ? 0x8000 : 0;
  uint64_t significande = 0;
  int exposant = 0;
  if (std::isnan(x)) {
    exposant = 0x7FFF;
    significande = 0xC000000000000000ull;  // the default quiet NaN
  } else if (std::isinf(x)) {
    exposant = 0x7FFF;
    significande = 0x8000000000000000ull;
  } else if (x != 0) {
    int e;
    const long double m = std::frexp(std::fabs(x), &e);  // m in [0.5, 1)
    exposant = e - 1 + kBiais;
    if (exposant <= 0) {
      // Denormal: the value in units of 2^-16445, integer bit clear.
      significande = static_cast<uint64_t>(std::nearbyint(std::ldexp(std::fabs(x), kBiais - 1 + 63)));
      exposant = significande >> 63 ? 1 : 0;  // rounding may reach the smallest normal
    } else {
      long double s = std::nearbyint(std::ldexp(m, 64));
      if (s >= std::ldexp(1.0L, 64)) {  // rounding carried into the next binade
        s = std::ldexp(1.0L, 63);
        ++exposant;
      }
      significande = static_cast<uint64_t>(s);
      if (exposant >= 0x7FFF) {
        exposant = 0x7FFF;
        significande = 0x8000000000000000ull;
      }
    }
  }
  PutLE<uint64_t>(r.Octets, significande);
  PutLE<uint16_t>(r.Octets + 8, uint16_t(signe | exposant));
  return r;
}

long double DecoderExtendedCalcul(const TExtended80& v) {
  const uint64_t significande = v.Significande();
  const uint16_t brut = v.ExposantEtSigne();
  const bool negatif = brut & 0x8000;
  const int exposant = brut & 0x7FFF;
  long double x;
  if (exposant == 0x7FFF) {
    x = (significande << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
  } else if (exposant == 0) {
    x = std::ldexp(static_cast<long double>(significande), 1 - kBiais - 63);
  } else if (!(significande >> 63)) {
    x = std::numeric_limits<long double>::quiet_NaN();  // unnormal: the x87 refuses it
  } else {
    x = std::ldexp(static_cast<long double>(significande), exposant - kBiais - 63);
  }
  return negatif ? -x : x;
}

}  // namespace detail

TExtended80 TExtended80::DepuisLongDouble(long double AValeur) {
  if constexpr (kLongDoubleX87) {
    TExtended80 r;
    std::memcpy(r.Octets, &AValeur, 10);
    return r;
  } else {
    return detail::EncoderExtendedCalcul(AValeur);
  }
}

long double TExtended80::EnLongDouble() const {
  if constexpr (kLongDoubleX87) {
    long double x = 0;  // the 6 padding bytes stay zero
    std::memcpy(&x, Octets, 10);
    return x;
  } else {
    return detail::DecoderExtendedCalcul(*this);
  }
}

}  // namespace kvo
