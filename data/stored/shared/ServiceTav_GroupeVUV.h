#pragma once
// The editing service of the VUV groups, reached through the base's proxy
// list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceGroupeVUV_METHODES(M)                                                                           \
  M(void, CreerSurModele, 0, (var, TypeGroupeVUV, AGroupeVUV), (out, uint32_t, ANumeroCree))                    \
  M(void, Creer, 0, (val, uint32_t, ANumeroEtablissementBase), (const, QString, ANom),                          \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroGroupeVUV))                                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauGroupesVUV),                       \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierNom, 0, (val, uint32_t, ANumeroGroupeVUV), (const, QString, ANom))                            \
  M(void, ModifierEffectif, 0, (val, uint32_t, ANumeroGroupeVUV), (val, uint32_t, AEffectif))                   \
  M(void, ModifierTraite, 0, (val, uint32_t, ANumeroGroupeVUV), (val, bool, ATraite))                           \
  M(void, ModifierANFF, 0, (val, uint32_t, ANumeroGroupeVUV), (const, QString, AANFF))                          \
  M(void, ModifierEtablissementBase, 0, (val, uint32_t, ANumeroGroupeVUV), (val, uint32_t, ANumeroEtablissementBase)) \
  M(void, ModifierContrat, 0, (val, uint32_t, ANumeroGroupeVUV), (val, uint32_t, ANumeroContrat))               \
  M(IPtr<IResultat>, ModifierContratTableau, 0, (const, TCardinalDynArray, ATableauGroupes),                    \
    (val, uint32_t, ANumeroContrat), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceGroupeVUV, IInvokable, "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceGroupeVUV> ProxyServiceGroupeVUV(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceGroupeVUV>(AListe);
}

}  // namespace kvo
