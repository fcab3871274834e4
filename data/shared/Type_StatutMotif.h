#pragma once
// The kind of reason of an absence.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeStatutMotif, uint8_t, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

}  // namespace kvo
