#pragma once
// The editing service of the establishments of the base, reached through
// the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceEtablissementBase_METHODES(M)                                                                  \
  M(IPtr<IResultat>, Creer, 0, (val, TypeRangEtablissement, ARang), (val, QString, ANom),                       \
    (val, QString, ANumeroRNE), (out, uint32_t, ANumeroCree))                                                  \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroEtablissementBase))                                  \
  M(IPtr<IResultat>, ModifierRang, 0, (val, uint32_t, ANumeroEtablissementBase), (val, TypeRangEtablissement, ARang)) \
  M(IPtr<IResultat>, ModifierSensible, 0, (val, uint32_t, ANumeroEtablissementBase), (val, bool, ASensible))   \
  M(IPtr<IResultat>, ModifierNumeroRNESconet, 0, (val, uint32_t, ANumeroEtablissementBase),                    \
    (val, QString, ANumeroRNESconet))                                                                          \
  M(IPtr<IResultat>, ModifierDateFichiersSconet, 0, (val, uint32_t, ANumeroEtablissementBase),                 \
    (val, TDateTime, ADateFichiersSconet))                                                                     \
  M(IPtr<IResultat>, ModifierAnneeScolaireSconetEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),   \
    (val, int32_t, AAnneeScolaireSconet))                                                                      \
  M(IPtr<IResultat>, ModifierOrigineConstructionEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),   \
    (val, TypeOrigineConstruction, AOrigineConstruction))                                                      \
  M(IPtr<IResultat>, ModifierOrigineConstructionTableauEtablissements, 0,                                      \
    (const, TCardinalDynArray, ATableauEtablissements), (val, TypeOrigineConstruction, AOrigineConstruction),  \
    (val, TypeOptionOperationTableau, AOption))                                                                \
  M(IPtr<IResultat>, ModifierCheminExportQuiraneEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),   \
    (val, QString, ACheminExportQuirane))                                                                      \
  M(IPtr<IResultat>, ModifierNumeroHebergementEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),     \
    (val, QString, ANumeroHebergement))                                                                        \
  M(IPtr<IResultat>, ModifierCheminExportSocleEntEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),  \
    (val, QString, ACheminExportSocleEnt))                                                                     \
  M(IPtr<IResultat>, ModifierEtablissement, 0, (val, uint32_t, ANumeroEtablissementBase),                      \
    (val, uint32_t, ANumeroEtablissement))
KVO_SERVICE(IServiceEtablissementBase, IInvokable, "{DCA30121-CDF0-490C-B863-C402429402F1}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceEtablissementBase> ProxyServiceEtablissementBase(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceEtablissementBase>(AListe);
}

}  // namespace kvo
