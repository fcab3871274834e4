#pragma once
// The subjects each pupil takes, in rank order, for the current or the
// previous year (table FRelationMatiereEleve): their service, reached by its
// GUID in the current base, the routines that call it and answer a plain
// value, and the placing of a subject at a rank of a pupil's list.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationMatiereEleve_METHODES(M)                                                                   \
  M(void, CreerSurModele, 0, (val, TypeRelationMatiereEleve, ARelationMatiereEleve), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, ANumeroEleve), (val, uint32_t, AOrdre),       \
    (val, TypeGenreAnnee, AGenreAnnee), (val, TypeModaliteDElection, AModaliteDElection),                          \
    (out, uint32_t, ANumeroCree))                                                                                  \
  M(IPtr<IResultat>, CreerRelationsMatiereTableauEleves, 0, (val, uint32_t, ANumeroMatiere),                       \
    (val, TCardinalDynArray, ATableauEleves), (val, uint32_t, AOrdre), (val, TypeGenreAnnee, AGenreAnnee),         \
    (val, TypeModaliteDElection, AModaliteDElection), (val, TypeOptionOperationTableau, AOption),                  \
    (out, TCardinalDynArray, AArticlesCrees))                                                                      \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationMatiereEleve))                                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelationsMatiereEleve),                 \
    (val, TypeOptionOperationTableau, AOption))                                                                    \
  M(void, ModifierMatiere, 0, (val, uint32_t, ANumeroRelationMatiereEleve), (val, uint32_t, ANumeroMatiere),       \
    (val, TypeModaliteDElection, AModaliteDElection))                                                              \
  M(IPtr<IResultat>, ModifierMatiereTableau, 0, (val, TCardinalDynArray, ATableauRelationsMatiereEleve),           \
    (val, uint32_t, ANumeroMatiere), (val, TypeOptionOperationTableau, AOption),                                   \
    (val, TypeModaliteDElection, AModaliteDElection))                                                              \
  M(void, ModifierOrdre, 0, (val, uint32_t, ANumeroRelationMatiereEleve), (val, uint32_t, AOrdre))                 \
  M(IPtr<IResultat>, ModifierOrdreTableau, 0, (val, TCardinalDynArray, ATableauRelationsMatiereEleve),             \
    (val, uint32_t, AOrdre), (val, TypeOptionOperationTableau, AOption))                                           \
  M(void, ModifierGenreAnnee, 0, (val, uint32_t, ANumeroRelationMatiereEleve), (val, TypeGenreAnnee, AGenreAnnee)) \
  M(IPtr<IResultat>, ModifierGenreAnneeTableau, 0, (val, TCardinalDynArray, ATableauRelationsMatiereEleve),        \
    (val, TypeGenreAnnee, AGenreAnnee), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationMatiereEleve, IInvokable, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}")

inline IPtr<IServiceRelationMatiereEleve> GetServiceRelationMatiereEleve(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationMatiereEleve>(AListe);
}

// The highest rank a pupil's subject may have.
inline constexpr uint32_t cRangMaxMatiereEleve = 12;

// The new link becomes the current article of FRelationMatiereEleve.
bool CreerRelationMatiereEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                               TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection);
// AArticlesCrees is emptied, then receives the links created.
bool CreerRelationsMatiereEleves(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves, uint32_t AOrdre,
                                 TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                 TCardinalDynArray& AArticlesCrees);
bool CreerRelationsMatiereElevesSansNumeros(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves,
                                            uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                            TypeModaliteDElection AModaliteDElection);
bool SupprimerTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve);
bool ModifierMatiereRelationMatiereEleve(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                                         TypeModaliteDElection AModaliteDElection);
bool ModifierMatiereRelationMatiereEleveCourant(uint32_t ANumeroMatiere, TypeModaliteDElection AModaliteDElection);
bool ModifierMatiereTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                                uint32_t ANumeroMatiere, TypeModaliteDElection AModaliteDElection);
bool ModifierOrdreTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve, uint32_t AOrdre);

// Puts the subject at rank AOrdre of the pupil's list of that year: the
// links from that rank on keep their ranks and each takes the subject and
// modality of the one before it (the first takes the new ones); the pair
// pushed off the last link is created at the rank after it. False, with
// nothing changed, when that rank would exceed cRangMaxMatiereEleve; False
// as soon as a change fails (the links after it are left as they were).
// A link that vanishes under the reading raises EExceptionArticleInexistant.
bool PlacerMatiereEleveAuRang(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                              TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection);

}  // namespace kvo
