#pragma once
// The diagnostics of the placement: one per kind of rule that a placed
// course can break. Violations and relaxations store one byte; the ordinals
// are stored, so the order is fixed.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeDiagnostic, uint8_t, DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
         DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
         DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
         DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
         DiagMaximumHoraireRessourceMatinOuSoirQ, DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee,
         DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
         DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesDeuxJours,
         DiagRecreation, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
         DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
         DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ,
         DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
         DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
         DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir, DiagSitesIncompatiblesHeureTransition,
         DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService,
         DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours,
         DiagIndisponibiliteDureRessource, DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe,
         DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle, DiagPeriodeCloturee,
         DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis, DiagAbsenceRessource,
         DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence,
         DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil,
         DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee)

}  // namespace kvo
