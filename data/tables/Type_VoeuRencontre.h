#pragma once
// What one side of a parent-teacher meeting wishes: the family or the
// teacher.
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeVoeuRencontre, uint8_t, Facultatif, Souhaite, Indispensable, PasRencontre)
using TypeVoeuxRencontre = TSet<TypeVoeuRencontre>;

}  // namespace kvo
