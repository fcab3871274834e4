#pragma once
// The editing service of the case-file objects, reached through the base's
// proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ObjetDossier.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceObjetDossier_METHODES(M)                                                                       \
  M(IPtr<IResultat>, Creer, 0, (var, TypeObjetDossier, AObjetDossier), (out, uint32_t, ANumeroCree))          \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroObjetDossier), (var, TypeObjetDossier, AObjetDossier)) \
  M(IPtr<IResultat>, ModifierCouleur, 0, (val, uint32_t, ANumeroObjetDossier), (val, TColor, AColor))         \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroObjetDossier))                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauObjetsDossier),                  \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceObjetDossier, IInvokable, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceObjetDossier> ProxyServiceObjetDossier(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceObjetDossier>(AListe);
}

}  // namespace kvo
