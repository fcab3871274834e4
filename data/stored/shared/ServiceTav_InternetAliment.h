#pragma once
// The editing service of the menus' foods, reached by its GUID.
#include "data/shared/TableTav_InternetAliment.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetAliment_METHODES(M)                                                                   \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetAliment, AInternetAliment),                        \
    (out, uint32_t, ANumeroCree))                                                                             \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ANom), (val, TypeGenrePlat, APlat), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroInternetAliment), (val, QString, ANom))          \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetAliment))
KVO_SERVICE(IServiceInternetAliment, IInvokable, "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}")

inline void ProxyServiceInternetAliment(TListeProxiesServicesInvocables* AListeProxies,
                                        IPtr<IServiceInternetAliment>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
