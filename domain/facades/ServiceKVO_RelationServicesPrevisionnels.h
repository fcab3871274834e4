#pragma once
// The service of the links between a forecast service and its child
// services. Callers fetch it with the getter and call it inside their own
// guard.
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationServicesPrevisionnels_METHODES(M)                                              \
  M(void, CreerSurModele, 0, (val, TypeRelationServicesPrevisionnels, ARelationServicesPrevisionnels), \
    (out, uint32_t, ANumeroCree))                                                                      \
  M(void, Creer, 0, (val, uint32_t, ANumeroServicePere), (val, uint32_t, ANumeroServiceFils),          \
    (out, uint32_t, ANumeroCree))                                                                      \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationServicesPrevisionnels))                         \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                 \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationServicesPrevisionnels, IInvokable, "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}")

inline IPtr<IServiceRelationServicesPrevisionnels> GetServiceRelationServicesPrevisionnels(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationServicesPrevisionnels>(AListe);
}

}  // namespace kvo
