#pragma once
// The editing service of the civilities, reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/shared/TableTav_Civilite.h"

namespace kvo {

#define IServiceCivilite_METHODES(M)                                                                          \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeCivilite, ACivilite), (out, uint32_t, ANumeroCree))         \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ANomCivilite), (out, uint32_t, ANumeroCree))                  \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroCivilite), (const, QString, ANom))                \
  M(IPtr<IResultat>, ModifierOrigineCreation, 0, (val, uint32_t, ANumeroCivilite),                            \
    (val, TypeOrigineCreationCivilite, AOrigineCreation))                                                     \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroCivilite))
KVO_SERVICE(IServiceCivilite, IInvokable, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}")

// "Service non recensé %s" when the list has none.
IPtr<IServiceCivilite> ProxyServiceCivilite(TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
