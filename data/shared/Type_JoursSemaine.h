#pragma once
// The days of the grid's week (0 to 6, in the grid's numbering) as a set of
// one byte, bit n for day n, and its conversions to and from a number (the
// settings blocks store day sets as numbers).
#include <array>
#include <cstdint>

#include "core/rtl/Set.h"

namespace kvo {

using TypeJourSemaine = uint8_t;  // 0 to 6
using TypeJoursSemaine = TSet<TypeJourSemaine, 0, 6>;
static_assert(sizeof(TypeJoursSemaine) == 1);
using TypeTableauJours = std::array<bool, 7>;

struct TMethodesJoursSemaine {
  // The seven low bits of AVal as the set.
  static TypeJoursSemaine CardinalEnEnsemble(uint32_t AVal) {
    TypeJoursSemaine r;
    r.Octets[0] = uint8_t(AVal & 0x7F);
    return r;
  }
  static uint32_t EnsembleEnCardinal(TypeJoursSemaine AVal) { return AVal.Octets[0] & 0x7Fu; }
};

}  // namespace kvo
