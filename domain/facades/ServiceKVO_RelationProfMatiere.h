#pragma once
// The subjects each teacher teaches (table FRelationProfMatiere): their
// service, reached by its GUID in the current base, the routines that call
// it and answer a plain value, and the links derived from the VUV services.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationProfMatiere_METHODES(M)                                                                       \
  M(void, CreerSurModele, 0, (val, TypeRelationProfMatiere, ARelationProfMatiere), (out, uint32_t, ANumeroCree))      \
  M(void, Creer, 0, (val, uint32_t, ANumeroProf), (val, uint32_t, ANumeroMatiere), (val, bool, ACreationManuelle),    \
    (out, uint32_t, ANumeroCree))                                                                                     \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationProfMatiere))                                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                                \
    (val, TypeOptionOperationTableau, AOption))                                                                       \
  M(void, ModifierMatierePrincipale, 0, (val, uint32_t, ANumeroRelationProfMatiere), (val, bool, AMatierePrincipale)) \
  M(IPtr<IResultat>, ModifierMatierePrincipaleTableau, 0, (val, TCardinalDynArray, ATableauRelations),                \
    (val, bool, AMatierePrincipale), (val, TypeOptionOperationTableau, AOption))                                      \
  M(void, ModifierCreationManuelle, 0, (val, uint32_t, ANumeroRelationProfMatiere), (val, bool, ACreationManuelle))   \
  M(void, InitialiserMatierePrincipaleDesRelations, 0)
KVO_SERVICE(IServiceRelationProfMatiere, IInvokable, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}")

inline IPtr<IServiceRelationProfMatiere> GetServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationProfMatiere>(AListe);
}

// The new link becomes the current article of FRelationProfMatiere.
bool CreerSurModeleRelationProfMatiere(const TypeRelationProfMatiere& ARelationProfMatiere);
bool CreerRelationProfMatiere(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle);
bool SupprimerRelationProfMatiere(uint32_t ANumeroRelationProfMatiere);
bool SupprimerRelationProfMatiereCourant();
bool ModifierMatierePrincipaleRelationProfMatiere(uint32_t ANumeroRelationProfMatiere, bool AMatierePrincipale);
bool ModifierMatierePrincipaleRelationProfMatiereCourant(bool AMatierePrincipale);
bool ModifierCreationManuelleRelationProfMatiere(uint32_t ANumeroRelationProfMatiere, bool ACreationManuelle);
bool ModifierCreationManuelleRelationProfMatiereCourant(bool ACreationManuelle);
bool InitialiserMatierePrincipaleDesRelationsRelationProfMatiere();

// For a real teacher of the base: links him, not by hand, to the base subject
// associated with the VUV subject of every VUV service of each of his VUV
// teachers, where he has no link to it yet. A single creation that fails is
// passed over.
void CreerRelationsProfMatiereDepuisServicesVUV(uint32_t ANumeroProfesseur);

}  // namespace kvo
