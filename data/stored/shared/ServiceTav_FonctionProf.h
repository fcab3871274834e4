#pragma once
// The editing service of the teacher functions, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_FonctionProf.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceFonctionProf_METHODES(M)                                                                    \
  M(void, CreerSurModele, 0, (var, TypeFonctionProf, AFonctionProf), (out, uint32_t, ANumeroCree))         \
  M(void, Creer, 0, (val, TypeOrigineCreationFonctionProf, AOrigineCreation), (val, QString, ALibelle),    \
    (out, uint32_t, ANumeroCree))                                                                           \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroFonctionProf))                                              \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroFonctionProf), (val, QString, ALibelle))
KVO_SERVICE(IServiceFonctionProf, IInvokable, "{03824899-2966-4E65-B15C-9917DF15E18D}")

inline void ProxyServiceFonctionProf(TListeProxiesServicesInvocables* AListeProxies,
                                     IPtr<IServiceFonctionProf>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
