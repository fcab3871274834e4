#include "domain/facades/ServiceTav_RelationProfessionSituation.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationProfessionSituation, IServiceRelationProfessionSituation)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceRelationProfessionSituation) {
  VerifierGetter<TFauxRelationProfessionSituation>(&kvo::GetServiceRelationProfessionSituation);
}

}  // namespace kvotest
