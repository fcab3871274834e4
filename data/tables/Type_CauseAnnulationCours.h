#pragma once
// The causes a caller selects when it asks for the weeks a course is not
// held: the four kinds of direct cancellation, then causes that other tables
// answer (substitutes, council sessions, class councils, public holidays).
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeCauseAnnulationCours, uint8_t, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut,
         cacSessionConseil, cacConseilDeClasse, cacJourFerie)
using TypeCausesAnnulationCours = TSet<TypeCauseAnnulationCours>;

}  // namespace kvo
