#include "domain/facades/ServiceKVO_RelationCoursServiceVUV.h"

#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationCoursServiceVUV, IServiceRelationCoursServiceVUV)

namespace kvotest {
namespace {

using namespace kvo;

void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  TypeRelationCoursServiceVUV r{};
  r.NumeroCoursKvo = 3;
  r.NumeroServiceVUV = 4;
  F.FNumeroCree = E.Creer(E.B->FRelationCoursServiceVUV, r);
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationCoursServiceVUV", TypeRoutine::CreationCourante, "Creer(3, 4, 0)",
     [] { return CreerRelationCoursServiceVUV(3, 4); }, nullptr, CreationReelle},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationCoursServiceVUV, TFauxRelationCoursServiceVUV, cRoutines)

}  // namespace kvotest
