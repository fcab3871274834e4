#include "domain/facades/ServiceKVO_ParametresIdentite.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxParametresIdentite, IServiceParametresIdentite)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceParametresIdentite) {
  VerifierGetter<TFauxParametresIdentite>(&kvo::GetServiceParametresIdentite);
}

}  // namespace kvotest
