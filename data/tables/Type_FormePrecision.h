#pragma once
// How a resource takes part in a precision group of a complex course: as its
// primary resource, as a resource of that group only, as a class shared
// between groups, or as a class through a predefined part.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeFormePrecision, uint8_t, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager,
         fpClassePartiePredefinie)

}  // namespace kvo
