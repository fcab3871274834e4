#pragma once
// The editing service of the places of pupils' files, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_LieuDossier.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceLieuDossier_METHODES(M)                                                                        \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeLieuDossier, ALieuDossier), (out, uint32_t, ANumeroCree))    \
  M(IPtr<IResultat>, Creer, 0, (val, TypeGenreLieuDossier, AGenreLieu), (val, QString, ANom),                 \
    (out, uint32_t, ANumeroCree))                                                                              \
  M(IPtr<IResultat>, ModifierSurModele, 0, (val, uint32_t, ANumeroLieuDossier), (var, TypeLieuDossier, ALieuDossier)) \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroLieuDossier), (val, QString, ANom))               \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroLieuDossier))                                       \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauLieuxDossier),                   \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceLieuDossier, IInvokable, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}")

inline void ProxyServiceLieuDossier(TListeProxiesServicesInvocables* AListeProxies,
                                    IPtr<IServiceLieuDossier>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
