#pragma once
// Little-endian bytes of numbers, whatever the host: every binary form of the
// program is little-endian.
//
//   uint8_t b[4]; PutLE<int32_t>(b, -2);    // FE FF FF FF
//   int32_t v = GetLE<int32_t>(b);          // -2
//
// TExtended80 holds the 10 bytes of an x87 80-bit extended real: bytes 0-7
// the 64-bit significand with its explicit integer bit, bytes 8-9 the 15-bit
// exponent (bias 16383) and the sign in the top bit.
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kvo {

namespace detail {
template <std::size_t N>
struct EntierDeTaille;
template <> struct EntierDeTaille<1> { using T = uint8_t; };
template <> struct EntierDeTaille<2> { using T = uint16_t; };
template <> struct EntierDeTaille<4> { using T = uint32_t; };
template <> struct EntierDeTaille<8> { using T = uint64_t; };

template <class U>
constexpr U Inverser(U v) {
  if constexpr (sizeof(U) == 1) {
    return v;
  } else {
    U r = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) r = U((r << 8) | ((v >> (8 * i)) & 0xFF));
    return r;
  }
}
}  // namespace detail

template <class T>
concept ValeurLE = std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 ||
                                                        sizeof(T) == 8);

template <ValeurLE T>
inline void PutLE(uint8_t* ADestination, T AValeur) {
  using U = typename detail::EntierDeTaille<sizeof(T)>::T;
  U u = std::bit_cast<U>(AValeur);
  if constexpr (std::endian::native == std::endian::big) u = detail::Inverser(u);
  std::memcpy(ADestination, &u, sizeof u);
}

template <ValeurLE T>
inline T GetLE(const uint8_t* ASource) {
  using U = typename detail::EntierDeTaille<sizeof(T)>::T;
  U u;
  std::memcpy(&u, ASource, sizeof u);
  if constexpr (std::endian::native == std::endian::big) u = detail::Inverser(u);
  return std::bit_cast<T>(u);
}

struct TExtended80 {
  uint8_t Octets[10] = {};

  // Exact for every value a host long double of the x87 format holds (NaN
  // payloads included). Elsewhere the value is rounded to 64 significant bits;
  // beyond the format's range it becomes an infinity.
  static TExtended80 DepuisLongDouble(long double AValeur);
  long double EnLongDouble() const;
  static TExtended80 DepuisDouble(double AValeur) { return DepuisLongDouble(AValeur); }
  // Rounded to the nearest double; out of range gives an infinity.
  double EnDouble() const { return static_cast<double>(EnLongDouble()); }

  uint64_t Significande() const { return GetLE<uint64_t>(Octets); }
  uint16_t ExposantEtSigne() const { return GetLE<uint16_t>(Octets + 8); }
  friend bool operator==(const TExtended80& a, const TExtended80& b) { return std::memcmp(a.Octets, b.Octets, 10) == 0; }
};
static_assert(sizeof(TExtended80) == 10);

namespace detail {
// The arithmetic codec, used where long double is not the x87 format; kept
// callable everywhere so that it is tested on every host.
TExtended80 EncoderExtendedCalcul(long double AValeur);
long double DecoderExtendedCalcul(const TExtended80& AValeur);
}  // namespace detail

}  // namespace kvo
