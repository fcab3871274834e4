#include "data/stored/shared/ServiceTav_Civilite.h"

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceCivilite> ProxyServiceCivilite(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceCivilite>(AListe);
}

}  // namespace kvo
