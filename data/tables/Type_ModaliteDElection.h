#pragma once
// How a subject is taken: not given, without, compulsory, optional, normal,
// extra. The VUV files show them as "", "S", "O", "F", "N" and "X".
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeModaliteDElection, uint8_t, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

}  // namespace kvo
