#include "domain/facades/ServiceKVO_AlignementMatierePrevisionnel.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceAlignementMatierePrevisionnel) {
  VerifierGetter<TFauxAlignementMatierePrevisionnel>(&kvo::GetServiceAlignementMatierePrevisionnel);
}

}  // namespace kvotest
