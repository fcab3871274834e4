#include "domain/facades/ServiceKVO_RelationStructureServiceClassePrev.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationStructureServiceClassePrev, IServiceRelationStructureServiceClassePrev)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceRelationStructureServiceClassePrev) {
  VerifierGetter<TFauxRelationStructureServiceClassePrev>(&kvo::GetServiceRelationStructureServiceClassePrev);
}

}  // namespace kvotest
