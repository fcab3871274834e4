#pragma once
// The service of the links between two subject-MEF links (mother and
// daughter). Callers fetch it with the getter and call it inside their own
// guard.
#include "data/tables/TableKVO_MEF.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationRelationsMatiereMEF_METHODES(M)                                            \
  M(void, CreerSurModele, 0, (val, TypeRelationRelationsMatiereMEF, ARelationRelationsMatiereMEF), \
    (out, uint32_t, ANumeroCree))                                                                  \
  M(void, Creer, 0, (val, uint32_t, ANumeroRelationMere), (val, uint32_t, ANumeroRelationFille),   \
    (out, uint32_t, ANumeroCree))                                                                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationRelationsMatiereMEF))                       \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),             \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationRelationsMatiereMEF, IInvokable, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}")

inline IPtr<IServiceRelationRelationsMatiereMEF> GetServiceRelationRelationsMatiereMEF(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationRelationsMatiereMEF>(AListe);
}

}  // namespace kvo
