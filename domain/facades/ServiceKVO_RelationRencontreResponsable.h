#pragma once
// The guardians attending a parent-teacher meeting (table
// FRelationRencontreResponsable): their service, reached by its GUID in the
// current base. Its users call the service themselves.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationRencontreResponsable_METHODES(M)                                                   \
  M(void, CreerSurModele, 0, (val, TypeRelationRencontreResponsable, ARelationRencontreResponsable),       \
    (out, uint32_t, ANumeroCree))                                                                          \
  M(void, Creer, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, ANumeroResponsable),                \
    (out, uint32_t, ANumeroCree))                                                                          \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationRencontreResponsable))                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelationsRencontreResponsable), \
    (val, TypeOptionOperationTableau, AOption))                                                            \
  M(void, ModifierResponsable, 0, (val, uint32_t, ANumeroRelationRencontreResponsable),                    \
    (val, uint32_t, ANumeroResponsable))
KVO_SERVICE(IServiceRelationRencontreResponsable, IInvokable, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")

inline IPtr<IServiceRelationRencontreResponsable> GetServiceRelationRencontreResponsable(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationRencontreResponsable>(AListe);
}

}  // namespace kvo
