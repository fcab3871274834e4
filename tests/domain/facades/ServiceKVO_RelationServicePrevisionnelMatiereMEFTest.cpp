#include "domain/facades/ServiceKVO_RelationServicePrevisionnelMatiereMEF.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationServicePrevisionnelMatiereMEF, IServiceRelationServicePrevisionnelMatiereMEF)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceRelationServicePrevisionnelMatiereMEF) {
  VerifierGetter<TFauxRelationServicePrevisionnelMatiereMEF>(&kvo::GetServiceRelationServicePrevisionnelMatiereMEF);
}

}  // namespace kvotest
