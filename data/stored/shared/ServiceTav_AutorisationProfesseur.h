#pragma once
// The editing service of the teachers' authorisation profiles, reached
// through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_AutorisationProfesseur.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceAutorisationProfesseur_METHODES(M)                                                            \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeAutorisationProfesseur, AAutorisationProfesseur),           \
    (out, uint32_t, ANumeroCree))                                                                             \
  M(IPtr<IResultat>, ModifierSurModele, 0, (val, uint32_t, ANumeroAutorisationProfesseur),                    \
    (var, TypeAutorisationProfesseur, AAutorisationProfesseur))                                               \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroAutorisationProfesseur),                      \
    (const, QString, ALibelle))                                                                               \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroAutorisationProfesseur))                            \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauAutorisationsProfesseur),        \
    (val, TypeOptionOperationTableau, AOption))                                                               \
  M(IPtr<IResultat>, ModifierOptionsDeconnexionAutomatique, 0, (val, uint32_t, ANumeroAutorisationProfesseur), \
    (const, bool, AActive), (const, int32_t, ADelai))
KVO_SERVICE(IServiceAutorisationProfesseur, IInvokable, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceAutorisationProfesseur> ProxyServiceAutorisationProfesseur(
    TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceAutorisationProfesseur>(AListe);
}

}  // namespace kvo
