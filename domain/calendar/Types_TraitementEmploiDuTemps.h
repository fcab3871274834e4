#pragma once
// What the course operations, the placement engine and the grids exchange
// about a placement: the options of the course operations, the reasons for
// which an operation is refused (one byte each), counted refusals and the
// result of placing or moving a course.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "domain/calendar/Type_ObstaclesSuperposition.h"

namespace kvo {

KVO_ENUM(TypeOptionPlacementCours, uint8_t, cAutoriserFairePlaceVerrouilles, cReorganiserSiFilsVolatiles,
         cExtraireCoursPlace, cConserverTousAmenagements, cConserverAnnulationsPlace, cConserverVerrou)
using TypeOptionsPlacementCours = TSet<TypeOptionPlacementCours>;

KVO_ENUM(TypeOptionDeposeCours, uint8_t, cAutoriserDeposeVerrouilles, cExtraireCoursDepose, cSubstitutsGarantisViables,
         cAutoriserDeposeCloture, cAutoriserDeposeFils, cEtendreDeposeQuinzaineNonPlacee, cConserverAnnulationsDepose)
using TypeOptionsDeposeCours = TSet<TypeOptionDeposeCours>;

KVO_ENUM(TypeOptionSuppressionCours, uint8_t, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture)
using TypeOptionsSuppressionCours = TSet<TypeOptionSuppressionCours>;

KVO_ENUM(TypeOptionModifRessource, uint8_t, cSansAjouterAuPere, cPartieFilsAjouteClassePere,
         cSupprimerDePereSiInutilisee, cSansGererComposantes, cAussiDomaineCloture, cCumulerDomainesConjoints,
         cInterdireDomainesConjoints, cModificationCollective, cAutoriserAjoutFeriePur)
using TypeOptionsModifRessource = TSet<TypeOptionModifRessource>;

// What an operation does with the violation records of the constraints.
KVO_ENUM(TypeOptionViolation, uint8_t, cActiverViolations, cDesactiverViolations, cReconstruireViolations)

KVO_ENUM(TypeCodeRefus, uint8_t, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE,
         CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, CODE_REFUS_COURS_FILS,
         CODE_REFUS_COURS_NON_PERE, CODE_REFUS_COURS_NON_PLACE, CODE_REFUS_COURS_PLACE, CODE_REFUS_REFERENCE_INVALIDE,
         CODE_REFUS_COURS_NON_SIMPLE, CODE_REFUS_CORRECTION_REFERENCEMENT, CODE_REFUS_SUPERPOSITION,
         CODE_REFUS_CONDITIONS_SPECIFIQUES, CODE_REFUS_PLACEMENT_INVALIDE, CODE_REFUS_COENSEIGNEMENT,
         CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE, CODE_REFUS_CALENDRIER_INCOMPATIBLE,
         CODE_REFUS_SUPERPOSITION_MEME_COURS, CODE_REFUS_GROUPE_INVALIDE, CODE_REFUS_TRANSACTION,
         CODE_REFUS_CORRECTION_FILS, CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL,
         CODE_REFUS_OPERATION_COMPOSANTE, CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT,
         CODE_REFUS_TROP_AGENCEMENTS, CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_ANORMAL, CODE_REFUS_EXCEPTION,
         CODE_REFUS_NON_IMPLEMENTE)
static_assert(sizeof(TypeCodeRefus) == 1 && uint8_t(TypeCodeRefus::CODE_REFUS_NON_IMPLEMENTE) == 32);
using TypeRefus = TSet<TypeCodeRefus>;

// One entry per code, in the order in which the codes first came.
struct TypeRefusCompte {
  TypeCodeRefus Code = TypeCodeRefus::CODE_REFUS_OK;
  uint32_t Nombre = 0;
  friend bool operator==(const TypeRefusCompte&, const TypeRefusCompte&) = default;
};
using TypeRefusMultiple = std::vector<TypeRefusCompte>;

struct TypeResultatPlacement {
  std::vector<uint32_t> CousinsGenants;  // the related courses that stand in the way
  TypeObstaclesSuperposition ConditionsBloquantes;
  TypeRefus Refus;
};

// "[ 3, 12, ]": each code of the set, ascending, followed by ", ".
QString RefusEnChaine(const TypeRefus& ARefus);
TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ARefusMultiple);
void AjouterRefus(TypeRefusMultiple& ARefusMultiple, TypeCodeRefus ACode);
// Each code of the set once, ascending; false for an empty set.
bool AjouterRefusEnsemble(TypeRefusMultiple& ARefusMultiple, const TypeRefus& ARefus);
// Only the smallest code of the set; false for an empty set.
bool AjouterPremierRefus(TypeRefusMultiple& ARefusMultiple, const TypeRefus& ARefus);
// Adds the counts of AAutres, code by code.
void CumulerRefusMultiples(TypeRefusMultiple& ARefusMultiple, const TypeRefusMultiple& AAutres);
// Refused, or blocked with no course that could be moved out of the way.
bool ResultatPlacementEstRefuse(const TypeResultatPlacement& AResultat);
void InitialiserResultatPlacement(TypeResultatPlacement& AResultat);

}  // namespace kvo
