#pragma once
// The levels at which each teacher teaches (table FRelationProfNiveau): their
// service, reached by its GUID in the current base, the routines that call
// it and answer a plain value, and the making sure of a teacher-level link.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationProfNiveau_METHODES(M)                                                                         \
  M(void, CreerSurModele, 0, (val, TypeRelationProfNiveau, ARelationProfNiveau), (out, uint32_t, ANumeroCree))         \
  M(void, Creer, 0, (val, uint32_t, ANumeroProf), (val, uint32_t, ANumeroNiveau), (val, uint32_t, AOrdre),             \
    (val, bool, ACreationManuelle), (out, uint32_t, ANumeroCree))                                                      \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationProfNiveau))                                                    \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                                 \
    (val, TypeOptionOperationTableau, AOption))                                                                        \
  M(void, CreerDefautDuProfesseur, 0, (val, uint32_t, ANumeroProfesseur))                                              \
  M(void, ModifierNombreMaxClasses, 0, (val, uint32_t, ANumeroRelationProfNiveau), (val, uint32_t, ANombreMaxClasses)) \
  M(void, ModifierOrdre, 0, (val, uint32_t, ANumeroRelationProfNiveau), (val, uint32_t, AOrdre))                       \
  M(void, ModifierCreationManuelle, 0, (val, uint32_t, ANumeroRelationProfNiveau), (val, bool, ACreationManuelle))     \
  M(IPtr<IResultat>, ModifierCreationManuelleTableau, 0, (val, TCardinalDynArray, ATableauRelations),                  \
    (val, bool, ACreationManuelle), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationProfNiveau, IInvokable, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}")

inline IPtr<IServiceRelationProfNiveau> GetServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationProfNiveau>(AListe);
}

// The new link becomes the current article of FRelationProfNiveau.
bool CreerRelationProfNiveau(uint32_t ANumeroProf, uint32_t ANumeroNiveau, uint32_t AOrdre, bool ACreationManuelle);
bool SupprimerRelationProfNiveau(uint32_t ANumeroRelationProfNiveau);
bool SupprimerRelationProfNiveauCourant();
bool CreerDefautDuProfesseurRelationProfNiveau(uint32_t ANumeroProfesseur);
bool ModifierNombreMaxClassesRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, uint32_t ANombreMaxClasses);
bool ModifierNombreMaxClassesRelationProfNiveauCourant(uint32_t ANombreMaxClasses);
bool ModifierOrdreRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, uint32_t AOrdre);
bool ModifierOrdreRelationProfNiveauCourant(uint32_t AOrdre);
bool ModifierCreationManuelleRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle);
bool ModifierCreationManuelleRelationProfNiveauCourant(bool ACreationManuelle);

// Makes sure the teacher teaches at that level: False for a number that is no
// level; a missing link is created (not by hand) at rank AOrdre; a link not
// made by hand comes back to rank 1; a link made by hand is left as it is
// (False). Otherwise the answer of the service call.
bool AssurerRelationProfNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau, uint32_t AOrdre);

}  // namespace kvo
