#pragma once
// The editing service of the form enumerations, reached by its GUID.
#include "data/shared/TableTav_InternetEnumere.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetEnumere_METHODES(M)                                                                     \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetEnumere, AInternetEnumere),                          \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ANom), (val, bool, AChoixMultiple), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroInternetEnumere), (val, QString, ANom))            \
  M(IPtr<IResultat>, ModifierChoixMultiple, 0, (val, uint32_t, ANumeroInternetEnumere),                        \
    (val, bool, AChoixMultiple))                                                                                \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetEnumere))
KVO_SERVICE(IServiceInternetEnumere, IInvokable, "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}")

inline void ProxyServiceInternetEnumere(TListeProxiesServicesInvocables* AListeProxies,
                                        IPtr<IServiceInternetEnumere>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
