#pragma once
// The editing service of the menus' meals, reached by its GUID.
#include "data/shared/TableTav_InternetRepas.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetRepas_METHODES(M)                                                                    \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetRepas, AInternetRepas), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, Creer, 0, (val, TDateTime, ADate), (val, QString, ANom), (val, bool, APublie),           \
    (out, uint32_t, ANumeroCree))                                                                            \
  M(IPtr<IResultat>, ModifierDate, 0, (val, uint32_t, ANumeroInternetRepas), (val, TDateTime, ADate))        \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroInternetRepas), (val, QString, ANom))            \
  M(IPtr<IResultat>, ModifierPublie, 0, (val, uint32_t, ANumeroInternetRepas), (val, bool, APublie))         \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetRepas))
KVO_SERVICE(IServiceInternetRepas, IInvokable, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}")

inline void ProxyServiceInternetRepas(TListeProxiesServicesInvocables* AListeProxies,
                                      IPtr<IServiceInternetRepas>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
