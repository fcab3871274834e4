#pragma once
// The external-files service: it keeps the files a base holds outside itself
// (letter models, sent letters) and stages their writes with the base's
// transactions. It lives above the data layer and is reached through the
// base's proxy list under its GUID; the stored external-file table asks it,
// after reading and after writing its unit, to finish or to forget what an
// interrupted transaction left pending.
#include "core/persistence/ProxiesServicesInvocables.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IServiceFichierExterne, IInterface, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")
  // Carries out the file operations an interrupted transaction left pending.
  virtual void RejouerOperationsEnAttente() = 0;
  // Forgets the pending file operations: the base just saved covers them.
  virtual void ViderOperationsEnAttente() = 0;
};

// The service registered in the proxy list, never nil: raises Exception
// "Service non recensé {44463C4F-...}" when none is, EIntfCastError when the
// object registered is not that service.
inline IPtr<IServiceFichierExterne> GetServiceFichierExterne(TListeProxiesServicesInvocables* AListeProxies) {
  IPtr<IInterface> service;
  AListeProxies->GetService(IServiceFichierExterne::IID, service);
  return As<IServiceFichierExterne>(service);
}

}  // namespace kvo
