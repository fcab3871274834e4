#pragma once
// The model a calendar was built from.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeModeleCalendrier, uint8_t, Trimestriel, Semestriel, Hebdomadaire, Personnalise)

}  // namespace kvo
