#pragma once
// The cycle of an orientation.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeCycle, uint8_t, CycleIndetermine, CycleCourt, CycleLong)

}  // namespace kvo
