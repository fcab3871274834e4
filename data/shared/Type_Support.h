#pragma once
// The kind of post a teacher holds: main, secondary, frozen.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeSupport, uint8_t, Principal, Secondaire, Gele)

}  // namespace kvo
