#pragma once
// The inter-class break of each half-day (1 the morning, 2 the afternoon):
// whether it is active and at which place of the day's grid it lies.
#include <array>
#include <cstdint>

namespace kvo {

using TypeInterClasseDemiJournee = uint8_t;  // 1 or 2

struct TypeInterClasse {
  std::array<bool, 2> FActive{};
  std::array<uint8_t, 2> FPlace{};
};
static_assert(sizeof(TypeInterClasse) == 4);

inline bool InterClasseEstActive(const TypeInterClasse& AInterClasse, TypeInterClasseDemiJournee ADemiJournee) {
  return AInterClasse.FActive[std::size_t(ADemiJournee - 1)];
}
inline uint8_t PlaceInterClasse(const TypeInterClasse& AInterClasse, TypeInterClasseDemiJournee ADemiJournee) {
  return AInterClasse.FPlace[std::size_t(ADemiJournee - 1)];
}

}  // namespace kvo
