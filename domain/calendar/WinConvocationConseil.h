#pragma once
// The convocations of the class councils of the current base, walked by
// council or by participant with the convocation table positioned on each;
// the walks give back the current articles they moved and answer whether the
// visitor stopped them.
#include <cstdint>

#include "data/tables/Type_GenreParticipantConseil.h"
#include "domain/calendar/ParcoursCourant.h"

namespace kvo {

// By kind, then participant.
bool ParcourirConvocationsDeConseil(uint32_t ANumeroConseil, const TVisiteurArticle& AVisiteur);
bool ParcourirConvocationsDeConseilCourant(const TVisiteurArticle& AVisiteur);
// By council.
bool ParcourirConvocationsDeParticipant(TypeGenreParticipantConseil AGenre, uint32_t ANumero,
                                        const TVisiteurArticle& AVisiteur);
// The participant is the current article of the kind's table (none when the
// kind has no table).
bool ParcourirConvocationsDeParticipantCourant(TypeGenreParticipantConseil AGenre, const TVisiteurArticle& AVisiteur);
// Only the convocations to councils held by the current course.
bool ParcourirConvocationsDeParticipantPourCoursCourant(TypeGenreParticipantConseil AGenre, uint32_t ANumero,
                                                        const TVisiteurArticle& AVisiteur);

}  // namespace kvo
