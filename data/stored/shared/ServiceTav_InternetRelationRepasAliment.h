#pragma once
// The editing service of the foods of each meal, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_InternetRelationRepasAliment.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetRelationRepasAliment_METHODES(M)                                                       \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetRelationRepasAliment, AInternetRelationRepasAliment), \
    (out, uint32_t, ANumeroCree))                                                                              \
  M(IPtr<IResultat>, AjouterRelationAlimentAuRepas, 0, (val, uint32_t, ANumeroInternetAliment),               \
    (val, uint32_t, ANumeroInternetRepas), (out, uint32_t, ANumeroCree))                                       \
  M(IPtr<IResultat>, AjouterTableauRelationAlimentAuRepas, 0, (const, TCardinalDynArray, ATableauInternetAliments), \
    (val, uint32_t, ANumeroInternetRepas), (val, TypeOptionOperationTableau, AOption))                         \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetRelationRepasAliment))                      \
  M(IPtr<IResultat>, SupprimerTableauRelationAlimentDuRepas, 0, (const, TCardinalDynArray, ATableauRelations), \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceInternetRelationRepasAliment, IInvokable, "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}")

inline void ProxyServiceInternetRelationRepasAliment(TListeProxiesServicesInvocables* AListeProxies,
                                                     IPtr<IServiceInternetRelationRepasAliment>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
