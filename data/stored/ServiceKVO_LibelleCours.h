#pragma once
// The editing service of the course labels, reached through the base's
// proxy list.
#include "app/services/DeclarationService.h"
#include "data/stored/shared/ProxyServiceTav.h"
#include "data/tables/TableKVO_LibelleCours.h"

namespace kvo {

#define IServiceLibelleCours_METHODES(M)                                                                       \
  M(void, CreerSurModele, 0, (var, TypeLibelleCours, ALibelleCours), (out, uint32_t, ANumeroCree))             \
  M(void, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroLibelleCours))                                                  \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroLibelleCours), (const, QString, ALibelle))
KVO_SERVICE(IServiceLibelleCours, IInvokable, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceLibelleCours> ProxyServiceLibelleCours(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceLibelleCours>(AListe);
}

}  // namespace kvo
