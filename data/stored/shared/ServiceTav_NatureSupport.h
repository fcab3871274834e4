#pragma once
// The editing service of the natures of support, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_NatureSupport.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceNatureSupport_METHODES(M)                                                            \
  M(void, CreerSurModele, 0, (var, TypeNatureSupport, ANatureSupport), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                       \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroNatureSupport))                                     \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroNatureSupport), (const, QString, ALibelle))
KVO_SERVICE(IServiceNatureSupport, IInvokable, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}")

inline void ProxyServiceNatureSupport(TListeProxiesServicesInvocables* AListeProxies,
                                      IPtr<IServiceNatureSupport>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
