#pragma once
// The service of the links between forecast services and subject-MEF links.
// Callers fetch it with the getter and call it inside their own guard.
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationServicePrevisionnelMatiereMEF_METHODES(M)                                                      \
  M(void, CreerSurModele, 0, (val, TypeRelationServicePrevisionnelMatiereMEF, ARelationServicePrevisionnelMatiereMEF), \
    (out, uint32_t, ANumeroCree))                                                                                      \
  M(void, Creer, 0, (val, uint32_t, ANumeroServicePrev), (val, uint32_t, ANumeroRelationMatiereMef),                   \
    (out, uint32_t, ANumeroCree))                                                                                      \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF))                                 \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                                 \
    (val, TypeOptionOperationTableau, AOption))                                                                        \
  M(void, ModifierServicePrev, 0, (val, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),                       \
    (val, uint32_t, ANumeroService))                                                                                   \
  M(void, ModifierRelationMatiereMEF, 0, (val, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),                \
    (val, uint32_t, ANumeroRelationMatiereMef))
KVO_SERVICE(IServiceRelationServicePrevisionnelMatiereMEF, IInvokable, "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}")

inline IPtr<IServiceRelationServicePrevisionnelMatiereMEF> GetServiceRelationServicePrevisionnelMatiereMEF(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationServicePrevisionnelMatiereMEF>(AListe);
}

}  // namespace kvo
