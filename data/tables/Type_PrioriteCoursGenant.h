#pragma once
// What becomes of an ordinary course that falls inside a council session:
// it stays (obligatory or not) or it is cancelled on the weeks it meets the
// session.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypePrioriteCoursGenant, uint8_t, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

}  // namespace kvo
