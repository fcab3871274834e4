#pragma once
// The editing service of the establishment kinds, reached by its GUID; a
// failure is an exception.
#include "data/shared/TableTav_GenreEtablissement.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceGenreEtablissement_METHODES(M)                                                              \
  M(void, CreerSurModele, 0, (var, TypeGenreEtablissement, AGenreEtablissement), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (val, QString, ALibelle), (out, uint32_t, ANumeroCree))                                \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroGenreEtablissement))                                        \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroGenreEtablissement), (val, QString, ALibelle))
KVO_SERVICE(IServiceGenreEtablissement, IInvokable, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")

inline void ProxyServiceGenreEtablissement(TListeProxiesServicesInvocables* AListeProxies,
                                           IPtr<IServiceGenreEtablissement>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
