#pragma once
// The editing service of the grades, reached by its GUID; a failure is an
// exception.
#include "data/shared/TableTav_Grade.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceGrade_METHODES(M)                                                                       \
  M(void, CreerSurModele, 0, (var, TypeGrade, AGrade), (out, uint32_t, ANumeroCree))                   \
  M(void, Creer, 0, (val, QString, ALibelle), (out, uint32_t, ANumeroCree))                            \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroGrade))                                                 \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroGrade), (val, QString, ALibelle))
KVO_SERVICE(IServiceGrade, IInvokable, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}")

inline void ProxyServiceGrade(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceGrade>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
