#pragma once
// The kind of reason of an absence, and a reason's status for each kind of
// resource.
#include "core/containers/TypeGenreRessource.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeStatutMotif, uint8_t, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)
using TypeTableauStatutsMotifs = TEnumArray<TypeGenreRessource, TypeStatutMotif>;
static_assert(sizeof(TypeTableauStatutsMotifs) == 5);

}  // namespace kvo
