#pragma once
// The editing service of the enumerations' answers, reached by its GUID.
#include "data/shared/TableTav_InternetListeReponse.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetListeReponse_METHODES(M)                                                              \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetListeReponse, AInternetListeReponse),              \
    (out, uint32_t, ANumeroCree))                                                                             \
  M(IPtr<IResultat>, Creer, 0, (val, uint32_t, ANumeroEnumere), (val, uint32_t, ARangAffiche),               \
    (val, QString, ATexte), (out, uint32_t, ANumeroCree))                                                     \
  M(IPtr<IResultat>, ModifierInternetNumeroEnumere, 0, (val, uint32_t, ANumeroInternetListeReponse),         \
    (val, uint32_t, ANumeroEnumere))                                                                          \
  M(IPtr<IResultat>, ModifierRangAffiche, 0, (val, uint32_t, ANumeroInternetListeReponse),                   \
    (val, uint32_t, ARangAffiche))                                                                            \
  M(IPtr<IResultat>, ModifierTexte, 0, (val, uint32_t, ANumeroInternetListeReponse), (val, QString, ATexte)) \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetListeReponse))
KVO_SERVICE(IServiceInternetListeReponse, IInvokable, "{2F227C19-453C-4606-B77B-F5BF63321748}")

inline void ProxyServiceInternetListeReponse(TListeProxiesServicesInvocables* AListeProxies,
                                             IPtr<IServiceInternetListeReponse>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
