#pragma once
// The editing service of the course labels, reached through the base's proxy
// list. Its operations answer nothing and report a failure by an exception.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceEtiquetteCours_METHODES(M)                                                                     \
  M(void, CreerSurModele, 0, (var, TypeEtiquetteCours, AEtiquetteCours), (out, uint32_t, ANumeroCree))         \
  M(void, Creer, 0, (val, QString, ARaison), (out, uint32_t, ANumeroCree))                                     \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroEtiquetteCours))                                                \
  M(void, ModifierRaison, 0, (val, uint32_t, ANumeroEtiquetteCours), (val, QString, ARaison))                  \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroEtiquetteCours), (val, TypeGenreRessource, AGenreRessource), \
    (val, QString, ALibelle))                                                                                  \
  M(void, ModifierCode, 0, (val, uint32_t, ANumeroEtiquetteCours), (val, QString, ACode))                      \
  M(void, ModifierSurModele, 0, (val, uint32_t, ANumeroEtiquetteCours), (var, TypeEtiquetteCours, AEtiquetteCours))
KVO_SERVICE(IServiceEtiquetteCours, IInvokable, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceEtiquetteCours> ProxyServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceEtiquetteCours>(AListe);
}

}  // namespace kvo
