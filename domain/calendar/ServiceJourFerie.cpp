#include "domain/calendar/ServiceJourFerie.h"

#include "data/objects/BaseXiKVO.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

IPtr<IServiceJourFerie> GetServiceJourFerie() {
  TBaseXiKVO* base = BaseXiCourante();
  return ProxyServiceTav<IServiceJourFerie>(base ? base->ListeProxies() : nullptr);
}

}  // namespace kvo
