#pragma once
// The blocking conditions that the placement engine finds when a course is
// placed or moved over others: which kinds of courses stand in the way, and
// the conditions that no move of another course can lift.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeObstacleSuperposition, uint8_t, rasGenantsVerrouillesRouges, rasGenantsClotures, rasGenantsCollectifs,
         rasGenantsSimples, rasGenantsFreres, rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontNormaux,
         rasGenantsAvecResiduIllicite, rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide)
using TypeObstaclesSuperposition = TSet<TypeObstacleSuperposition>;

}  // namespace kvo
