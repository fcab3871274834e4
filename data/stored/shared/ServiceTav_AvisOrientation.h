#pragma once
// The editing service of the orientation opinions, reached through the
// base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_AvisOrientation.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceAvisOrientation_METHODES(M)                                                                  \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeAvisOrientation, AAvisOrientation),                        \
    (out, uint32_t, ANumeroCree))                                                                            \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ALibelle), (out, uint32_t, ANumeroCree))                       \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroAvisOrientation), (val, QString, ALibelle))  \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroAvisOrientation))                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauAvisOrientation),               \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceAvisOrientation, IInvokable, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceAvisOrientation> ProxyServiceAvisOrientation(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceAvisOrientation>(AListe);
}

}  // namespace kvo
