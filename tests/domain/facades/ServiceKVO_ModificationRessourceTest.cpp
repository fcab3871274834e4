#include "domain/facades/ServiceKVO_ModificationRessource.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxModificationRessource, IServiceModificationRessource)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceModificationRessource) {
  VerifierGetter<TFauxModificationRessource>(&kvo::GetServiceModificationRessource);
}

}  // namespace kvotest
