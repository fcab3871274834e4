#pragma once
// The editing service of the towns, reached by its GUID, and its local-only
// second interface (no type information: its operations belong to the
// service; the town selection list calls the first).
#include "data/shared/TableTav_Ville.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceVille_METHODES(M)                                                                            \
  M(void, CreerSurModele, 0, (var, TypeVille, AVille), (out, uint32_t, ANumeroCree))                        \
  M(void, Creer, 0, (const, QString, ALibelle), (val, uint32_t, ANumeroDepartement), (out, uint32_t, ANumeroCree)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroVille))                                                      \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroVille), (const, QString, ALibelle))                    \
  M(void, ModifierDepartement, 0, (val, uint32_t, ANumeroVille), (const, uint32_t, ANumeroDepartement))     \
  M(void, ModifierCodeCommuneInsee, 0, (val, uint32_t, ANumeroVille), (const, QString, ACodeCommuneInsee))
KVO_SERVICE(IServiceVille, IInvokable, "{EBB30121-CDF0-490C-B863-C402429402F1}")

KVO_INTERFACE(IServiceVilleLocal, IInterface, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}")
};

inline void ProxyServiceVille(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceVille>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}
inline void ProxyServiceVilleLocal(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceVilleLocal>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
