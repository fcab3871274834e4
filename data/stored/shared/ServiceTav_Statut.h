#pragma once
// The editing service of the teachers' statuses, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_Statut.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceStatut_METHODES(M)                                                                    \
  M(void, CreerSurModele, 0, (var, TypeStatut, AStatut), (out, uint32_t, ANumeroCree))                \
  M(void, Creer, 0, (const, QString, ALibelle), (val, TypeStatutProfesseur, AStatut),                 \
    (val, TypeOrigineCreationStatutProfesseur, AOrigineCreation), (out, uint32_t, ANumeroCree))       \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroStatut))                                               \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroStatut), (const, QString, ALibelle))             \
  M(void, ModifierStatut, 0, (val, uint32_t, ANumeroStatut), (val, TypeStatutProfesseur, AStatut))
KVO_SERVICE(IServiceStatut, IInvokable, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}")

inline void ProxyServiceStatut(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceStatut>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
