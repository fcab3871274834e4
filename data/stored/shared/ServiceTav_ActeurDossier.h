#pragma once
// The editing service of the case-file actors, reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ActeurDossier.h"

namespace kvo {

#define IServiceActeurDossier_METHODES(M)                                                                      \
  M(IPtr<IResultat>, Creer, 0, (var, TypeActeurDossier, AActeurDossier), (out, uint32_t, ANumeroCree))         \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroActeurDossier), (var, TypeActeurDossier, AActeurDossier)) \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroActeurDossier))                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauActeursDossier),                  \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceActeurDossier, IInvokable, "{A3202AF9-B3A2-46DE-B27C-C99654522E27}")

// "Service non recensé %s" when the list has none.
IPtr<IServiceActeurDossier> ProxyServiceActeurDossier(TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
