#pragma once
// The editing service of the kinship links, reached by its GUID; a failure
// is an exception.
#include "data/shared/TableTav_LienParente.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceLienParente_METHODES(M)                                                                   \
  M(void, CreerSurModele, 0, (var, TypeLienParente, ALienParente), (out, uint32_t, ANumeroCree))         \
  M(void, Creer, 0, (val, QString, ALibelleLong), (out, uint32_t, ANumeroCree))                          \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroLienParente))                                             \
  M(void, ModifierLibelleLong, 0, (val, uint32_t, ANumeroLienParente), (val, QString, ALibelleLong))     \
  M(void, ModifierLibelleCourt, 0, (val, uint32_t, ANumeroLienParente), (val, QString, ALibelleCourt))   \
  M(void, ModifierCodeSconet, 0, (val, uint32_t, ANumeroLienParente), (val, QString, ACodeSconet))
KVO_SERVICE(IServiceLienParente, IInvokable, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}")

inline void ProxyServiceLienParente(TListeProxiesServicesInvocables* AListeProxies,
                                    IPtr<IServiceLienParente>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
