#pragma once
// The editing service of the first languages, reached by its GUID.
#include "data/shared/TableTav_LV1.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceLV1_METHODES(M)                                                              \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeLV1, ALV1), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ALibelle), (out, uint32_t, ANumeroCree))      \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroLV1), (var, TypeLV1, ALV1))        \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroLV1))
KVO_SERVICE(IServiceLV1, IInvokable, "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}")

inline void ProxyServiceLV1(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceLV1>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
