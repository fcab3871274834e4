#pragma once
// The service of the links between pupils and their classes, groups and
// parts of classes, its facade over the current base, and the procedural
// helpers that put a pupil into or take him out of a class or part, walk the
// MEF and VUV division links through the current articles, and read the
// election modality of a subject.
//
// The walks and composites leave the current articles as they found them on
// every path: a callback that raises does not leave them moved.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "core/tables/IndexXi.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/objects/TypeTableauIndices.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/Type_ModaliteDElection.h"

namespace kvo {

#define IServiceRelationRessourceEleve_METHODES(M)                                                              \
  M(void, CreerSurModele, 0, (const, TypeRelationRessourceEleve, ARelationRessourceEleve),                      \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(void, Creer, 0, (val, uint32_t, ANumeroRessource), (val, TypeGenreRessource, AGenreRessource),              \
    (val, uint32_t, ANumeroEleve), (out, uint32_t, ANumeroCree))                                                \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationRessourceEleve), (val, bool, AGestionParEleve),         \
    (val, bool, ASupprimerLiensAuto), (val, bool, AGestionEleveDelegue))                                        \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauRelationsRessourceEleve),          \
    (val, bool, AGestionParEleve), (val, bool, ASupprimerLiensAuto), (val, bool, AGestionEleveDelegue),         \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(IPtr<IResultat>, CreationRelationRessourceEleve, 0, (val, uint32_t, ANumeroEleve),                          \
    (val, uint32_t, ANumeroRessource), (val, TypeGenreRessource, AGenreRessource),                              \
    (val, bool, AGestionEleveDelegue))                                                                          \
  M(IPtr<IResultat>, ChangerEleveDeRessource, 0, (val, uint32_t, ANumeroEleve),                                 \
    (val, uint32_t, ANumeroRessourceAvant), (val, uint32_t, ANumeroRessourceApres),                             \
    (val, TypeGenreRessource, AGenreRessource), (val, bool, AGestionEleveDelegue))
KVO_SERVICE(IServiceRelationRessourceEleve, IInvokable, "{0A882881-09F7-4936-BF1F-26406E10EC8C}")

// --- the facade

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceRelationRessourceEleve> GetServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationRessourceEleve>(AListe);
}

// The new link becomes the current article of FRelationRessourceEleve.
bool CreerRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource);
bool SupprimerRelationRessourceEleve(uint32_t ANumeroRelationRessourceEleve, bool AGestionParEleve,
                                     bool ASupprimerLiensAuto, bool AGestionEleveDelegue);
bool SupprimerRelationRessourceEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto, bool AGestionEleveDelegue);
bool SupprimerTableauRelationRessourceEleve(const TCardinalDynArray& ATableau, bool AGestionParEleve,
                                            bool ASupprimerLiensAuto, bool AGestionEleveDelegue);
// The result object of the service is not examined.
bool AjouterEleveARessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource,
                            bool AGestionEleveDelegue);

// --- putting pupils into and out of their resources

// Removes the pupil's class link (automatic links kept); false when he has
// none or the removal failed.
bool RetirerEleveDeSaClasse(uint32_t ANumeroEleve, bool AGestionParEleve, bool AGestionEleveDelegue);
// For a class or a part of class only: removes the link of the pupil with
// that resource (automatic links kept, delegate managed); false for any
// other kind, when there is no such link or the removal failed.
bool RetirerEleveDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                             bool AGestionParEleve);
// Every pupil link of the parts, removed in one call (by-pupil management
// as the configuration says); true without a call when there is none.
bool SupprimerElevesDesPartiesDeClasse(const TCardinalDynArray& APartiesDeClasse);
bool SupprimerElevesDesPartiesDeClasse(const TypeTableauIndices& APartiesDeClasse);
// The class links of the current pupil, removed in one call.
bool SupprimerClassesDeLEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto);
// Puts the current pupil into the one class of his VUV division, or takes
// him out of his class when no class or several have it; nothing when his
// division is unknown. Answers 0 (go on), as the other callbacks of a walk
// over pupils.
int32_t AffecterEleveCourantSelonDivisionVUV(void* AData = nullptr);
int32_t AffecterEleveCourantSansClasseSelonDivisionVUV(void* AData = nullptr);
// The data of AjouterEleveCourantAuxPartiesDeSaClasse.
struct TypePartiesAAffecter {
  TCardinalDynArray Parties;
  bool Echec = false;  // set when an addition failed
};
// AData: a TypePartiesAAffecter. Adds the current pupil to each listed part
// of his class.
int32_t AjouterEleveCourantAuxPartiesDeSaClasse(void* AData);

// --- walks over the links, each linked article made current in turn

bool PourChaqueClasseDuMEF(uint32_t ANumeroMEF, void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueClasseDuMEFCourant(void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueMEFDeLaClasse(uint32_t ANumeroClasse, void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueMEFDeLaClasseCourante(void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueDivisionDuGroupeVUV(uint32_t ANumeroGroupe, void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueDivisionDuGroupeVUVCourant(void* AData, const TypeProcedureParcoursObject& ACallback);
bool PourChaqueDivisionDeLaDivisionVUV(uint32_t ANumeroDivision, void* AData,
                                       const TypeProcedureParcoursObject& ACallback);
bool PourChaqueDivisionDeLaDivisionVUVCourante(void* AData, const TypeProcedureParcoursObject& ACallback);

// --- lookups

// True when exactly one link joins the class and the MEF.
bool ClasseAMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF);
// Makes the subject current, then reads its modality in the MEFs of the
// current class: the last MEF's answer (SansModalite when that MEF does not
// offer the subject once), Sans when the class has no MEF.
TypeModaliteDElection ModaliteDElectionMatiere(uint32_t ANumeroMatiere);
// The current VUV division being a part: makes its whole-class division
// current; false otherwise.
bool AccederDivisionMereDeLaPartieVUVCourante();
TCardinalDynArray DivisionsDuGroupeVUVCourant();

}  // namespace kvo
