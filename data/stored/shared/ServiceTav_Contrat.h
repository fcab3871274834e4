#pragma once
// The editing service of the contracts of divisions, reached through the
// base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceContrat_METHODES(M)                                                         \
  M(void, CreerSurModele, 0, (var, TypeContrat, AContrat), (out, uint32_t, ANumeroCree))    \
  M(void, Creer, 0, (const, QString, ACode), (out, uint32_t, ANumeroCree))                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroContrat))
KVO_SERVICE(IServiceContrat, IInvokable, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceContrat> ProxyServiceContrat(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceContrat>(AListe);
}

}  // namespace kvo
