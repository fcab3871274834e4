#pragma once
// The origins of course labels and the sets of origins that decide which
// labels a course may carry.
#include <QString>

#include "core/containers/TypeGenreRessource.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationEtiquetteCours, uint8_t, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn,
         OCEC_Pre_AbsProfMotifPerso, OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse, OCEC_Pre_AnnuleParConseil,
         OCEC_Pre_Annule, OCEC_Pre_Deplace, OCEC_Pre_Exceptionnel, OCEC_Pre_Maintenu, OCEC_Pre_Modifie,
         OCEC_Pre_Permanence, OCEC_Pre_Remplacement, OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report,
         OCEC_Pre_ReservationSalle)
using TypeOriginesCreationEtiquetteCours = TSet<TypeOrigineCreationEtiquetteCours>;

// The wording of a label for each kind of resource.
using TypeLibellesEtiquettesParGenre = TEnumArray<TypeGenreRessource, QString>;

// Every origin but the user's: the sixteen standard roles.
inline constexpr TypeOriginesCreationEtiquetteCours cOriginesEtiquettesStandards{
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAdmn, TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifPerso,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAcc,  TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsenceClasse,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AnnuleParConseil, TypeOrigineCreationEtiquetteCours::OCEC_Pre_Annule,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Deplace,          TypeOrigineCreationEtiquetteCours::OCEC_Pre_Exceptionnel,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Maintenu,         TypeOrigineCreationEtiquetteCours::OCEC_Pre_Modifie,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Permanence,       TypeOrigineCreationEtiquetteCours::OCEC_Pre_Remplacement,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_ATraiter,         TypeOrigineCreationEtiquetteCours::OCEC_Pre_Reporte,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Report,           TypeOrigineCreationEtiquetteCours::OCEC_Pre_ReservationSalle};
inline constexpr TypeOriginesCreationEtiquetteCours cToutesOriginesEtiquettes =
    cOriginesEtiquettesStandards + TypeOriginesCreationEtiquetteCours{TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur};
// The labels a planned course (normal teaching, class council) may carry.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesEtiquettesPourCoursPrevus{
    TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur,          TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAdmn,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifPerso, TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAcc,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsenceClasse,    TypeOrigineCreationEtiquetteCours::OCEC_Pre_AnnuleParConseil,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Annule,           TypeOrigineCreationEtiquetteCours::OCEC_Pre_Reporte};
// The labels a replacement, cancelled or study-hall course may carry.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesEtiquettesPourCoursModifies{
    TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur,       TypeOrigineCreationEtiquetteCours::OCEC_Pre_Deplace,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Exceptionnel,  TypeOrigineCreationEtiquetteCours::OCEC_Pre_Maintenu,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Modifie,       TypeOrigineCreationEtiquetteCours::OCEC_Pre_Permanence,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Remplacement,  TypeOrigineCreationEtiquetteCours::OCEC_Pre_ATraiter,
    TypeOrigineCreationEtiquetteCours::OCEC_Pre_Report,        TypeOrigineCreationEtiquetteCours::OCEC_Pre_ReservationSalle};

inline TypeOriginesCreationEtiquetteCours OriginesEtiquettesStandards() { return cOriginesEtiquettesStandards; }

}  // namespace kvo
