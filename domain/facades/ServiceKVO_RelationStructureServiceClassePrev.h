#pragma once
// The service of the links between forecast class structures and forecast
// services. Callers fetch it with the getter and call it inside their own
// guard.
#include "data/tables/TableKVO_StructurePRV.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationStructureServiceClassePrev_METHODES(M)                                                        \
  M(void, CreerSurModele, 0, (val, TypeRelationStructureServiceClassePrev, ARelationStructureServiceClassePrev),      \
    (out, uint32_t, ANumeroCree))                                                                                     \
  M(void, Creer, 0, (val, uint32_t, ANumeroStructure), (val, uint32_t, ANumeroService), (out, uint32_t, ANumeroCree)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationStructureServiceClassePrev))                                   \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelationsStructureServiceClassePrev),      \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationStructureServiceClassePrev, IInvokable, "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}")

inline IPtr<IServiceRelationStructureServiceClassePrev> GetServiceRelationStructureServiceClassePrev(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationStructureServiceClassePrev>(AListe);
}

}  // namespace kvo
