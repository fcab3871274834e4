#pragma once
// The editing service of the credentials, reached through the base's proxy
// list. Logins and passwords travel enciphered (records or hexadecimal text).
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Authentifiant.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceAuthentifiant_METHODES(M)                                                                          \
  M(IPtr<IResultat>, Creer, 0, (var, TypeAuthentifiant, AAuthentifiant), (out, uint32_t, ANumeroCree))             \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroAuthentifiant), (const, TypeAuthentifiant, AAuthentifiant), \
    (val, bool, AActualiserDate))                                                                                  \
  M(IPtr<IResultat>, ModifierLoginEnHexa, 0, (val, uint32_t, ANumeroAuthentifiant), (val, QString, ALogin))        \
  M(IPtr<IResultat>, ModifierMotDePasseEnHexa, 0, (val, uint32_t, ANumeroAuthentifiant),                           \
    (val, QString, AMotDePasse))                                                                                   \
  M(IPtr<IResultat>, ModifierMasquerMotDePasse, 0, (val, uint32_t, ANumeroAuthentifiant),                          \
    (val, bool, AMasquerMotDePasse))                                                                               \
  M(void, ModifierDateModifMDP, 0, (val, uint32_t, ANumeroAuthentifiant), (val, TDateTime, ADate))                 \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroAuthentifiant))                                          \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauAuthentifiant),                       \
    (val, TypeOptionOperationTableau, AOption))                                                                    \
  M(IPtr<IResultat>, FaireSurChangementAuthentifiant, 0, (val, uint32_t, AOldNumeroAuthentifiant),                 \
    (val, uint32_t, ANewNumeroAuthentifiant))
KVO_SERVICE(IServiceAuthentifiant, IInvokable, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceAuthentifiant> ProxyServiceAuthentifiant(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceAuthentifiant>(AListe);
}

}  // namespace kvo
