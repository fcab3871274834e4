#include "data/stored/shared/ServiceTav_FonctionPersonnel.h"

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceFonctionPersonnel> ProxyServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceFonctionPersonnel>(AListe);
}

}  // namespace kvo
