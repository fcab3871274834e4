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

inline constexpr TypeCausesAnnulationCours cToutesCausesAnnulationCours{
    TypeCauseAnnulationCours::cacAbsence,        TypeCauseAnnulationCours::cacManuelle,
    TypeCauseAnnulationCours::cacPourFairePlace, TypeCauseAnnulationCours::cacTemporaire,
    TypeCauseAnnulationCours::cacSubstitut,      TypeCauseAnnulationCours::cacSessionConseil,
    TypeCauseAnnulationCours::cacConseilDeClasse, TypeCauseAnnulationCours::cacJourFerie};
// A council session or a class council takes the course's place.
inline constexpr TypeCausesAnnulationCours cCausesAnnulationConseils{TypeCauseAnnulationCours::cacSessionConseil,
                                                                     TypeCauseAnnulationCours::cacConseilDeClasse};

}  // namespace kvo
