#include "domain/facades/ServiceKVO_ParametresTachesAuto.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxParametresTachesAuto, IServiceParametresTachesAuto)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceParametresTachesAuto) {
  VerifierGetter<TFauxParametresTachesAuto>(&kvo::GetServiceParametresTachesAuto);
}

}  // namespace kvotest
