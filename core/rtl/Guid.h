#pragma once
// TGUID: the 16-byte identifier of interfaces and types, with a literal checked
// at compile time: "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}"_guid.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kvo {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0, D3 = 0;
  std::array<uint8_t, 8> D4{};
  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  constexpr bool EstNul() const { return *this == TGUID{}; }
};
static_assert(sizeof(TGUID) == 16);

namespace detail {
constexpr int ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Parses "{8-4-4-4-12}"; answers false on any other shape.
constexpr bool AnalyserGuid(const char* s, std::size_t n, TGUID& g) {
  if (n != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-')
    return false;
  auto lire = [&](int debut, int nbChiffres, uint64_t& v) {
    v = 0;
    for (int i = 0; i < nbChiffres; ++i) {
      int c = ChiffreHexa(s[debut + i]);
      if (c < 0) return false;
      v = v * 16 + uint64_t(c);
    }
    return true;
  };
  uint64_t v = 0;
  if (!lire(1, 8, v)) return false;
  g.D1 = uint32_t(v);
  if (!lire(10, 4, v)) return false;
  g.D2 = uint16_t(v);
  if (!lire(15, 4, v)) return false;
  g.D3 = uint16_t(v);
  const int positions[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!lire(positions[i], 2, v)) return false;
    g.D4[i] = uint8_t(v);
  }
  return true;
}
}  // namespace detail

consteval TGUID operator""_guid(const char* s, std::size_t n) {
  TGUID g;
  if (!detail::AnalyserGuid(s, n, g)) throw "GUID literal must read {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  return g;
}

// 38 characters, braces, upper-case hexadecimal.
QString GUIDToString(const TGUID& g);
// Raises EConvertError when the text is not a GUID.
TGUID StringToGUID(const QString& s);
bool EssayerStringToGUID(const QString& s, TGUID& g);

struct TGUIDHash {
  std::size_t operator()(const TGUID& g) const noexcept;
};

}  // namespace kvo
