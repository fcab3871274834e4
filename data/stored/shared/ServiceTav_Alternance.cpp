#include "data/stored/shared/ServiceTav_Alternance.h"

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceAlternance> ProxyServiceAlternance(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceAlternance>(AListe);
}

}  // namespace kvo
