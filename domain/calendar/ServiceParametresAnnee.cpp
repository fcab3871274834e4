#include "domain/calendar/ServiceParametresAnnee.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

IPtr<IServiceParametresAnnee> GetServiceParametresAnnee(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceParametresAnnee>(AListe);
}

IPtr<IServiceParametresAnnee> GetServiceParametresAnnee() {
  TBaseXiKVO* base = BaseXiCourante();
  return GetServiceParametresAnnee(base ? base->ListeProxies() : nullptr);
}

}  // namespace kvo
