#pragma once
// The editing service of the statistical module codes of the VUV files,
// reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/shared/TableTav_MEFStat4VUV.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceMEFStat4VUV_METHODES(M)                                                                        \
  M(void, CreerSurModele, 0, (var, TypeMEFStat4VUV, AMEFStat4VUV), (out, uint32_t, ANumeroCree))               \
  M(void, Creer, 0, (const, QString, ACode), (out, uint32_t, ANumeroCree))                                     \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroMEFStat4VUV))                                                   \
  M(void, ModifierIndemnitePP, 0, (val, uint32_t, ANumeroMEFStat4VUV), (val, bool, AIndemnitePP))
KVO_SERVICE(IServiceMEFStat4VUV, IInvokable, "{5585DEE7-B80F-4E06-9A3B-404486E60635}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceMEFStat4VUV> ProxyServiceMEFStat4VUV(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceMEFStat4VUV>(AListe);
}

}  // namespace kvo
