#pragma once
// The service of the links between the professions and the situations of
// guardians, a relation of the shared school tables. Callers fetch it with
// the getter and call it inside their own guard.
#include "data/objects/ResultatOperationTableau.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationProfessionSituation_METHODES(M)                                               \
  M(IPtr<IResultat>, Creer, 0, (val, uint32_t, ANumeroSituation), (val, uint32_t, ANumeroProfession), \
    (out, uint32_t, ANumeroCree))                                                                     \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroRelationProfessionSituation))               \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRelations),                \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationProfessionSituation, IInvokable, "{9097993C-1D4B-4877-A2B8-B70A0404BB63}")

inline IPtr<IServiceRelationProfessionSituation> GetServiceRelationProfessionSituation(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationProfessionSituation>(AListe);
}

}  // namespace kvo
