#pragma once
// The subjects of each MEF with their durations and forecast structures
// (table FRelationMatiereMEF): their service, reached by its GUID in the
// current base, the routines that call it and answer a plain value, and the
// routines that keep the durations of the current link consistent when one
// of them is edited.
#include "data/shared/Type_GenreDureePrev.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationMatiereMEF_METHODES(M)                                                                       \
  M(void, CreerSurModele, 0, (val, TypeRelationMatiereMEF, ARelationMatiereMEF), (out, uint32_t, ANumeroCree))       \
  M(void, Creer, 0, (val, uint32_t, ANumeroRelationMere), (val, uint32_t, ANumeroMatiere),                           \
    (val, uint32_t, ANumeroMEF), (val, bool, ADepuisVUV), (val, uint32_t, ANumeroEtablissement),                     \
    (out, uint32_t, ANumeroCree))                                                                                    \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationMatiereMEF))                                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                               \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierMatiere, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, uint32_t, ANumeroMatiere))           \
  M(void, ModifierPonderation, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, uint32_t, ANumeroPonderation))   \
  M(IPtr<IResultat>, ModifierPonderationTableau, 0, (val, TCardinalDynArray, ATableauRelations),                     \
    (val, uint32_t, ANumeroPonderation), (val, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierDiscipline, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, uint32_t, ANumeroDiscipline))     \
  M(IPtr<IResultat>, ModifierDisciplineTableau, 0, (val, TCardinalDynArray, ATableauRelations),                      \
    (val, uint32_t, ANumeroDiscipline), (val, TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierModaliteDElection, 0, (val, uint32_t, ANumeroRelationMatiereMEF),                                  \
    (val, TypeModaliteDElection, AModaliteDElection))                                                                \
  M(void, ModifierEffectif, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, uint32_t, AEffectif))               \
  M(IPtr<IResultat>, ModifierEffectifTableau, 0, (val, TCardinalDynArray, ATableauRelations),                        \
    (val, uint32_t, AEffectif), (val, TypeOptionOperationTableau, AOption))                                          \
  M(void, ModifierEffectifParGroupe, 0, (val, uint32_t, ANumeroRelationMatiereMEF),                                  \
    (val, uint32_t, AEffectifParGroupe))                                                                             \
  M(IPtr<IResultat>, ModifierEffectifParGroupeTableau, 0, (val, TCardinalDynArray, ATableauRelations),               \
    (val, uint32_t, AEffectifParGroupe), (val, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierDureeMinimum, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADureeMinimum))         \
  M(void, ModifierDureeMaximum, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADureeMaximum))         \
  M(void, ModifierDureeDedoublee, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADureeDedoublee))     \
  M(void, ModifierDureeClasseEtablissement, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADuree))    \
  M(void, ModifierDureeDedoubleeEtablissement, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADuree)) \
  M(void, ModifierDureeReduiteEtablissement, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, double, ADuree))   \
  M(void, SupprimerServicesPrevisionnel, 0, (val, uint32_t, ANumeroRelationMatiereMEF))                              \
  M(void, CreerSiNecessaireStructurePRVPourDureesDuGenre, 0, (val, uint32_t, ANumeroRelationMatiereMEF),             \
    (val, TypeGenresDureePrev, AGenresDureePrev))                                                                    \
  M(void, CreerStructurePRVEtServicesPrevisionnels, 0, (val, uint32_t, ANumeroRelationMatiereMEF))                   \
  M(void, ModifierRelationMere, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, uint32_t, ANumeroRelationMere)) \
  M(void, ActualiserDureeDesStructuresPRV, 0, (val, uint32_t, ANumeroRelationMatiereMEF),                            \
    (val, TypeGenreDureePrev, AGenreDuree), (val, double, ADuree))                                                   \
  M(void, CreerUnSousService, 0, (val, uint32_t, ANumeroRelationMere), (out, uint32_t, ANumeroCree))                 \
  M(void, CreerManuelle, 0, (val, uint32_t, ANumeroMatiere), (val, TCardinalDynArray, ATableauMEF))                  \
  M(void, GererActivation, 0, (val, uint32_t, ANumeroRelationMatiereMEF), (val, bool, AActive))                      \
  M(IPtr<IResultat>, GererActivationTableau, 0, (val, TCardinalDynArray, ATableauRelations), (val, bool, AActive),   \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierSurModele, 0, (val, uint32_t, ANumeroRelationMatiereMEF),                                          \
    (val, TypeRelationMatiereMEF, ARelationMatiereMEF))
KVO_SERVICE(IServiceRelationMatiereMEF, IInvokable, "{9DBEB487-DF9B-487C-8907-AE668991927B}")

inline IPtr<IServiceRelationMatiereMEF> GetServiceRelationMatiereMEF(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationMatiereMEF>(AListe);
}

// The new link becomes the current article of FRelationMatiereMEF.
bool CreerRelationMatiereMEF(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                             bool ADepuisVUV, uint32_t ANumeroEtablissement);
bool SupprimerRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF);
bool SupprimerRelationMatiereMEFCourant();
bool SupprimerTableauRelationMatiereMEF(const TCardinalDynArray& ATableauRelations);
bool ModifierMatiereRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere);
bool ModifierMatiereRelationMatiereMEFCourant(uint32_t ANumeroMatiere);
bool ModifierPonderationRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation);
bool ModifierPonderationRelationMatiereMEFCourant(uint32_t ANumeroPonderation);
bool ModifierDisciplineRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline);
bool ModifierDisciplineRelationMatiereMEFCourant(uint32_t ANumeroDiscipline);
bool ModifierModaliteDElectionRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                 TypeModaliteDElection AModaliteDElection);
bool ModifierModaliteDElectionRelationMatiereMEFCourant(TypeModaliteDElection AModaliteDElection);
bool ModifierEffectifRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif);
bool ModifierEffectifRelationMatiereMEFCourant(uint32_t AEffectif);
bool ModifierEffectifParGroupeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectifParGroupe);
bool ModifierEffectifParGroupeRelationMatiereMEFCourant(uint32_t AEffectifParGroupe);
// Durations go to the service as their day count.
bool ModifierDureeMinimumRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeMinimum);
bool ModifierDureeMinimumRelationMatiereMEFCourant(TypeDuree ADureeMinimum);
bool ModifierDureeMaximumRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeMaximum);
bool ModifierDureeMaximumRelationMatiereMEFCourant(TypeDuree ADureeMaximum);
bool ModifierDureeDedoubleeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeDedoublee);
bool ModifierDureeDedoubleeRelationMatiereMEFCourant(TypeDuree ADureeDedoublee);
bool ModifierDureeClasseEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree);
bool ModifierDureeClasseEtablissementRelationMatiereMEFCourant(TypeDuree ADuree);
bool ModifierDureeDedoubleeEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree);
bool ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourant(TypeDuree ADuree);
bool ModifierDureeReduiteEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree);
bool ModifierDureeReduiteEtablissementRelationMatiereMEFCourant(TypeDuree ADuree);
bool CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                                      TypeGenresDureePrev AGenresDureePrev);
bool CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEFCourant(TypeGenresDureePrev AGenresDureePrev);
bool CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF);
bool CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEFCourant();
bool ModifierRelationMereRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere);
bool ModifierRelationMereRelationMatiereMEFCourant(uint32_t ANumeroRelationMere);
bool ActualiserDureeDesStructuresPRVRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                       TypeGenreDureePrev AGenreDuree, TypeDuree ADuree);
bool ActualiserDureeDesStructuresPRVRelationMatiereMEFCourant(TypeGenreDureePrev AGenreDuree, TypeDuree ADuree);
// The new sub-service becomes the current article of FRelationMatiereMEF.
bool CreerUnSousServiceRelationMatiereMEF(uint32_t ANumeroRelationMere);
bool CreerManuelleRelationMatiereMEF(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauMEF);
bool GererActivationTableauRelationMatiereMEF(const TCardinalDynArray& ATableauRelations, bool AActive);
bool ModifierSurModeleRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                         const TypeRelationMatiereMEF& ARelationMatiereMEF);
bool ModifierSurModeleRelationMatiereMEFCourant(const TypeRelationMatiereMEF& ARelationMatiereMEF);

// The durations of the current link, changed through the current-article
// routines above and read again from the current article after each change.
// ADuree is the undoubled part of the class's hours: the minimum becomes it
// plus the doubled part, the maximum the minimum; the establishment's class
// duration follows when it matched the old undoubled part.
void AffecterDureeClasseRelationMatiereMEFCourant(TypeDuree ADuree);
// A minimum and a maximum; the doubled part is reset when they differ, cut to
// the minimum when it exceeds it; the establishment's class duration follows
// the minimum when it matched the old one and there is no establishment's
// doubled duration.
void AffecterDureesMinMaxRelationMatiereMEFCourant(TypeDuree ADureeMinimum, TypeDuree ADureeMaximum);
// A new doubled part: with equal minimum and maximum the minimum moves by
// the difference, else it becomes the doubled part; the maximum follows; the
// establishment's doubled duration follows when it matched the old part.
void AffecterDureeDedoubleeRelationMatiereMEFCourant(TypeDuree ADuree);

}  // namespace kvo
