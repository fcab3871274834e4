#pragma once
// TypeTableau10Entiers: ten Integer thresholds, positions 1 to 10 (index 0 is
// position 1). The display composition keeps one per direction to choose a
// layout for a given width and height.
#include <array>
#include <cstdint>

namespace kvo {

using TypeTableau10Entiers = std::array<int32_t, 10>;

// The position (1..10) of the largest value within 0..ABorne, the later
// position winning among equal values; 0 when no value lies in 0..ABorne.
int32_t RangPlusGrandInferieurOuEgal(const TypeTableau10Entiers& ATableau, int32_t ABorne);

}  // namespace kvo
