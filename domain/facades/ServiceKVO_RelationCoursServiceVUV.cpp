#include "domain/facades/ServiceKVO_RelationCoursServiceVUV.h"

namespace kvo {

bool CreerRelationCoursServiceVUV(uint32_t ANumeroCoursKvo, uint32_t ANumeroServiceVUV) {
  using I = IServiceRelationCoursServiceVUV;
  return RoutineCreationCourante<I, &TBaseXiKVO::FRelationCoursServiceVUV>(&I::Creer, ANumeroCoursKvo,
                                                                           ANumeroServiceVUV);
}

}  // namespace kvo
