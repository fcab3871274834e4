#pragma once
// The developer options of the product (options holder "Options KVO"): each
// subsystem reads its own values here; the options window and file bind the
// dotted keys to these fields (OptionsWrapper.h); tests set them directly.
// The defaults are the values of a freshly built TOptionsKVO.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

// Experimental settings of the optimisation's improvement pass.
KVO_ENUM(TypeParamAmeliorationOptim, uint8_t, TjsUtiliserGenantsIndirect)
using TypeParamsAmeliorationOptim = TSet<TypeParamAmeliorationOptim, 0, 7>;
static_assert(sizeof(TypeParamsAmeliorationOptim) == 1);

struct TOptionsKVO {
  bool Debug = false;                       // "debug"
  bool DebloquerQuiranePourSortie = false;  // "DebloquerQuiranePourSortie"
  bool TraceActif = false;                  // "trace.actif"
  bool AffichageNumeroCours = false;        // "affichage.numero_cours"
  bool AffichagePlaceCours = false;         // "affichage.place_cours"
  bool AffichagePlusieursConseils = false;  // "affichage.plusieurs_conseils"
  bool EvaluateurActiverSurdiagnostics = false;   // "evaluateur.activer_surdiagnostics"
  bool EvaluateurTracerLundiNewEval = false;      // "evaluateur.tracer_lundi_neweval"
  uint32_t PlacementAutoTimeoutPlacement = 30000;      // "placementauto.timeout_placement"
  uint32_t PlacementAutoTimeoutResoluteur = 300000;    // "placementauto.timeout_resoluteur"
  uint32_t PlacementAutoPassesResoluteur = 2;          // "placementauto.passes_resoluteur"
  uint32_t PlacementAutoDelaiMaxReevaluation = 50;     // "placementauto.delai_max_reevaluation"
  TypeParamsAmeliorationOptim OptimisationParametresAmelioration{
      TypeParamAmeliorationOptim::TjsUtiliserGenantsIndirect};  // "optimisation.parametres_amelioration"
  uint32_t OptimisationDureeMax = 0;                   // "optimisation.duree_max"
  uint32_t OptimisationPeriodeActualisation = 60;      // "optimisation.periode_actualisation"
  uint32_t MultiCalculLimiteCalculs = 500;             // "multicalcul.limite_calculs"
  bool DevBreakpoint = false;                          // "dev.breakpoint"
  bool DevDesactiverSauvegardeForcee = false;          // "dev.desactiver_sauvegarde_forcee"
  bool DevFicheCoursSurListeAbsence = true;            // "dev.FicheCoursSurListeAbsence"
  bool DevSansTestTop = true;                          // "dev.SansTestTop"
  bool ImpressionTraceCadre = false;                   // "impression.tracecadre"
  bool ImpressionInfosFiche = false;                   // "impression.infos_fiche"
  bool DevAvecChoixLogin = true;                       // "dev.AvecChoixLogin"
  bool RepartitionSallesAvecMessageBoxConfirmation = false;   // "repartitionsalles.avec_messagebox_confirmation"
  bool RepartitionSallesAvecArrangementFinalSalles = true;    // "repartitionsalles.avec_arrangement_final_salles"
  bool RepartitionSallesVentilerSalles = false;               // "repartitionsalles.ventiler_salles"
  bool RepartitionSallesAttirerSallesDomaineVoisin = true;    // "repartitionsalles.attirer_salles_domaine_voisin"
  bool RepartitionSallesPrioriteLotDureeGlobale = false;      // "repartitionsalles.priorite_lot_duree_globale"
  bool GestionUtilisateursSansEnMonoposte = true;             // "GestionUtilisateurs.sans_en_monoposte"
  bool CoursComplexesSimulerGenererGroupesDesOuvertureFiche = true;  // "CoursComplexes.SimulerGenererGroupesDesOuvertureFiche"
  int32_t CoursComplexesLimiteNbPartiesCompletantPartition = 2;      // "CoursComplexes.LimiteNbPartiesCompletantPartition"
};

inline const QString cNomOptionsKVO = QStringLiteral("Options KVO");

// The values in force for the whole program.
TOptionsKVO& OptionsKVO();

}  // namespace kvo
