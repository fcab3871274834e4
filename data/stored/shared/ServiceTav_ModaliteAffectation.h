#pragma once
// The editing service of the assignment modalities, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_ModaliteAffectation.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceModaliteAffectation_METHODES(M)                                                                 \
  M(void, CreerSurModele, 0, (var, TypeModaliteAffectation, AModaliteAffectation), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroModaliteAffectation))                                          \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroModaliteAffectation), (const, QString, ALibelle))
KVO_SERVICE(IServiceModaliteAffectation, IInvokable, "{C490E145-746A-427C-9ED0-6C5414A72562}")

inline void ProxyServiceModaliteAffectation(TListeProxiesServicesInvocables* AListeProxies,
                                            IPtr<IServiceModaliteAffectation>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
