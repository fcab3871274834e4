#include "data/stored/shared/ServiceTav_ExamenScolaire.h"

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceExamenScolaire> ProxyServiceExamenScolaire(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceExamenScolaire>(AListe);
}

}  // namespace kvo
