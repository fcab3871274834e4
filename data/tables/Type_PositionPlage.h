#pragma once
// The two ends of a place (its start and end times) and the two outputs a
// time may be shown on.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypePositionPlage, uint8_t, H_Debut, H_Fin)
KVO_ENUM(TypeSortie, uint8_t, Ecran, Imprimante)
using TBooleanArraySortie = TEnumArray<TypeSortie, bool>;

}  // namespace kvo
