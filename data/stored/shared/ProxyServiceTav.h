#pragma once
// The accessors of the shared tables' services that give the interface in
// an out argument, over the family's ProxyServiceTav.
//
//   IPtr<IServiceVille> s;
//   ProxyServiceVille(baseXi->ListeProxies(), s);   // Exception "Service non recensé {...}" when absent
#include "app/services/ServiceInvocable.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

// Raises Exception "Service non recensé %s" for a GUID without proxy (or a
// nil list), EIntfCastError when the service registered is not an I.
template <class I>
void ProxyServiceTav(TListeProxiesServicesInvocables* AListeProxies, IPtr<I>& AService) {
  AService = nullptr;
  AService = ProxyServiceTav<I>(AListeProxies);
}

}  // namespace kvo
