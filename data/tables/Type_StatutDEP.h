#pragma once
// The category of a reason of absence in the absence statistics.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeStatutDEP, uint8_t, depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle)

}  // namespace kvo
