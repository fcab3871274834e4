#pragma once
// The accessor of a shared table's service: the service registered under
// I's GUID in the base's proxy list, cast to I.
//
//   IPtr<IServiceVille> s;
//   ProxyServiceVille(baseXi->ListeProxies(), s);   // Exception "Service non recensé {...}" when absent
#include "app/services/ServiceInvocable.h"
#include "core/persistence/ProxiesServicesInvocables.h"

namespace kvo {

// Raises Exception "Service non recensé %s" for a GUID without proxy (or a
// nil list), EIntfCastError when the service registered is not an I.
template <class I>
void ProxyServiceTav(TListeProxiesServicesInvocables* AListeProxies, IPtr<I>& AService) {
  AService = nullptr;
  IPtr<IInterface> s;
  if (!AListeProxies) {
    Owned<TListeProxiesServicesInvocables> vide(Create<TListeProxiesServicesInvocables>());
    vide->GetService(I::IID, s);  // raises the list's own text
  }
  AListeProxies->GetService(I::IID, s);
  AService = As<I>(s);
}

}  // namespace kvo
