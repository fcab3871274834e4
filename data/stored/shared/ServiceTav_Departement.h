#pragma once
// The editing service of the departments, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Departement.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceDepartement_METHODES(M)                                                                        \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeDepartement, ADepartement), (out, uint32_t, ANumeroCree))   \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ACode), (const, QString, ALibelle), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroDepartement), (var, TypeDepartement, ADepartement))  \
  M(IPtr<IResultat>, ModifierCode, 0, (val, uint32_t, ANumeroDepartement), (val, QString, ACode))             \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroDepartement), (val, QString, ALibelle))       \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroDepartement))                                       \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauDepartements),                   \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceDepartement, IInvokable, "{16BA345A-69ED-4D14-A3E9-47898F34C081}")

inline void ProxyServiceDepartement(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceDepartement>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
