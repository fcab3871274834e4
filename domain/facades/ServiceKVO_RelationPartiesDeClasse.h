#pragma once
// The links between two parts of classes (table FRelationPartiesDeClasse):
// their service, reached by its GUID in the current base, and the routines
// that call it and answer a plain value.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationPartiesDeClasse_METHODES(M)                                                                  \
  M(void, CreerSurModele, 0, (val, TypeRelationPartiesDeClasse, ARelationPartiesDeClasse),                           \
    (out, uint32_t, ANumeroCree))                                                                                    \
  M(void, Creer, 0, (val, uint32_t, ANumeroPartie1), (val, uint32_t, ANumeroPartie2), (val, bool, AObligatoire),     \
    (out, uint32_t, ANumeroCree))                                                                                    \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationPartiesDeClasse))                                             \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelationsPartiesDeClasse),                \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierObligatoire, 0, (val, uint32_t, ANumeroRelationPartiesDeClasse), (val, bool, AObligatoire))        \
  M(IPtr<IResultat>, ModifierObligatoireTableau, 0, (val, TCardinalDynArray, ATableauRelationsPartiesDeClasse),      \
    (val, bool, AObligatoire), (val, TypeOptionOperationTableau, AOption))                                           \
  M(void, ModifierCreationManuelle, 0, (val, uint32_t, ANumeroRelationPartiesDeClasse),                              \
    (val, bool, ACreationManuelle))                                                                                  \
  M(IPtr<IResultat>, ModifierCreationManuelleTableau, 0, (val, TCardinalDynArray, ATableauRelationsPartiesDeClasse), \
    (val, bool, ACreationManuelle), (val, TypeOptionOperationTableau, AOption))                                      \
  M(void, LierLesParties, 0, (val, uint32_t, ANumeroPartie1), (val, uint32_t, ANumeroPartie2),                       \
    (val, bool, AObligatoire), (val, bool, ACreationManuelle))                                                       \
  M(void, LierLaPartieAuxParties, 0, (val, uint32_t, ANumeroPartie),                                                 \
    (val, TCardinalDynArray, ATableauPartiesDeClasse), (val, bool, AObligatoire), (val, bool, ACreationManuelle))
KVO_SERVICE(IServiceRelationPartiesDeClasse, IInvokable, "{B6E25374-26CB-4CB5-A893-938F9D558D52}")

inline IPtr<IServiceRelationPartiesDeClasse> GetServiceRelationPartiesDeClasse(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationPartiesDeClasse>(AListe);
}

// 0 when the creation failed.
uint32_t CreerRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire);
// The new link becomes the current article of FRelationPartiesDeClasse.
bool CreerSurModeleRelationPartiesDeClasse(TypeRelationPartiesDeClasse ARelationPartiesDeClasse);
bool SupprimerRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse);
bool SupprimerRelationPartiesDeClasseCourant();
bool SupprimerTableauRelationPartiesDeClasse(const TCardinalDynArray& ATableauRelationsPartiesDeClasse);
bool ModifierObligatoireRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire);
bool ModifierObligatoireRelationPartiesDeClasseCourant(bool AObligatoire);
bool ModifierObligatoireTableauRelationPartiesDeClasse(const TCardinalDynArray& ATableauRelationsPartiesDeClasse,
                                                       bool AObligatoire);
bool ModifierCreationManuelleRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse, bool ACreationManuelle);
bool ModifierCreationManuelleRelationPartiesDeClasseCourant(bool ACreationManuelle);
bool LierLesPartiesRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                           bool ACreationManuelle);
// The links between the two parts, in either order.
bool SupprimerRelationsPartiesDeClasseEntreParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);
bool ModifierObligatoireRelationsPartiesDeClasseEntreParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                             bool AObligatoire);
// Every link of the table becomes optional.
bool RendreFacultativesToutesRelationsPartiesDeClasse();

}  // namespace kvo
