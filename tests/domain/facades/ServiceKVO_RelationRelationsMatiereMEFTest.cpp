#include "domain/facades/ServiceKVO_RelationRelationsMatiereMEF.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationRelationsMatiereMEF, IServiceRelationRelationsMatiereMEF)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceRelationRelationsMatiereMEF) {
  VerifierGetter<TFauxRelationRelationsMatiereMEF>(&kvo::GetServiceRelationRelationsMatiereMEF);
}

}  // namespace kvotest
