#include "domain/facades/ServiceKVO_ParametresConfiguration.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxParametresConfiguration, IServiceParametresConfiguration)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceParametresConfiguration) {
  VerifierGetter<TFauxParametresConfiguration>(&kvo::GetServiceParametresConfiguration);
}

}  // namespace kvotest
