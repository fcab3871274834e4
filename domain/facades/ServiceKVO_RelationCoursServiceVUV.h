#pragma once
// The links between a course and the VUV service it teaches (table
// FRelationCoursServiceVUV): their service, reached by its GUID in the
// current base, and the creation of a link made current.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRelationCoursServiceVUV_METHODES(M) \
  M(void, Creer, 0, (val, uint32_t, ANumeroCoursKvo), (val, uint32_t, ANumeroServiceVUV), (out, uint32_t, ANumeroCree))
KVO_SERVICE(IServiceRelationCoursServiceVUV, IInvokable, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}")

inline IPtr<IServiceRelationCoursServiceVUV> GetServiceRelationCoursServiceVUV(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationCoursServiceVUV>(AListe);
}

// The new link becomes the current article of FRelationCoursServiceVUV.
bool CreerRelationCoursServiceVUV(uint32_t ANumeroCoursKvo, uint32_t ANumeroServiceVUV);

}  // namespace kvo
