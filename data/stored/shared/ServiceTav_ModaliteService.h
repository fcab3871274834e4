#pragma once
// The editing service of the service modalities, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_ModaliteService.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceModaliteService_METHODES(M)                                                              \
  M(void, CreerSurModele, 0, (var, TypeModaliteService, AModaliteService), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                           \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroModaliteService))                                       \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroModaliteService), (const, QString, ALibelle))
KVO_SERVICE(IServiceModaliteService, IInvokable, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}")

inline void ProxyServiceModaliteService(TListeProxiesServicesInvocables* AListeProxies,
                                        IPtr<IServiceModaliteService>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
