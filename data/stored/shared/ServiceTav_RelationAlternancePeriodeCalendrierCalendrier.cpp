#include "data/stored/shared/ServiceTav_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace kvo {

IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> ProxyServiceRelationAlternancePeriodeCalendrierCalendrier(
    TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceRelationAlternancePeriodeCalendrierCalendrier>(AListe);
}

}  // namespace kvo
