#pragma once
// The unavailable minutes of a day for one element of a meeting session:
// 1440 bits in 45 words, bit N (word N div 32, bit N mod 32) for minute N.
#include <array>
#include <cstdint>
#include <vector>

#include "core/rtl/TypeInfo.h"

namespace kvo {

inline constexpr uint32_t cMinutesParJour = 1440;

struct TypeIndisponibiliteRencontre {
  static constexpr std::size_t cNombreMots = 45;
  std::array<uint32_t, cNombreMots> FMots{};

  uint32_t& operator[](std::size_t AMot) { return FMots[AMot]; }
  const uint32_t& operator[](std::size_t AMot) const { return FMots[AMot]; }
  friend bool operator==(const TypeIndisponibiliteRencontre&, const TypeIndisponibiliteRencontre&) = default;
};
static_assert(sizeof(TypeIndisponibiliteRencontre) == 180 && TypeIndisponibiliteRencontre::cNombreMots * 32 == cMinutesParJour);
const TTypeInfo* KvoTypeInfo(const TypeIndisponibiliteRencontre*);

using TypeDynArrayIndisponibiliteRencontre = std::vector<TypeIndisponibiliteRencontre>;

// Whether minute AMinute is unavailable. A minute outside the day (1440
// stands for "not placed", a meeting may run past midnight) has no bit: it
// answers unavailable, and a debug build reports the call.
bool EstIndisponibleALaMinute(const TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute);

}  // namespace kvo
