#include "data/stored/shared/ServiceTav_ActeurDossier.h"

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceActeurDossier> ProxyServiceActeurDossier(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceActeurDossier>(AListe);
}

}  // namespace kvo
