#include "domain/facades/ServiceKVO_RelationServicesPrevisionnels.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationServicesPrevisionnels, IServiceRelationServicesPrevisionnels)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceRelationServicesPrevisionnels) {
  VerifierGetter<TFauxRelationServicesPrevisionnels>(&kvo::GetServiceRelationServicesPrevisionnels);
}

}  // namespace kvotest
