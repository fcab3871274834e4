#pragma once
// The editing service of the planned classes, reached through the base's
// proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ClassePrev.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceClassePrev_METHODES(M)                                                                       \
  M(void, CreerSurModele, 0, (var, TypeClassePrev, AClassePrev), (out, uint32_t, ANumeroCree))               \
  M(void, Creer, 0, (const, QString, ANom), (out, uint32_t, ANumeroCree))                                    \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroClassePrev))                                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauClassesPrev),                   \
    (val, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierNom, 0, (val, uint32_t, ANumeroClassePrev), (const, QString, ANom))                        \
  M(void, ModifierNiveau, 0, (val, uint32_t, ANumeroClassePrev), (val, uint32_t, ANumeroNiveau))             \
  M(IPtr<IResultat>, ModifierNiveauTableau, 0, (const, TCardinalDynArray, ATableauClassesPrev),              \
    (val, uint32_t, ANumeroNiveau), (val, TypeOptionOperationTableau, AOption))                              \
  M(void, CreerAPartirDesClasses, 0)
KVO_SERVICE(IServiceClassePrev, IInvokable, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceClassePrev> ProxyServiceClassePrev(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceClassePrev>(AListe);
}

}  // namespace kvo
