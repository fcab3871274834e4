#pragma once
// The editing service of the school levels, reached through the base's
// proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceNiveau_METHODES(M)                                                                             \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeNiveau, ANiveau), (out, uint32_t, ANumeroCree))             \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                      \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroNiveau), (var, TypeNiveau, ANiveau))                 \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroNiveau), (const, QString, ALibelle))          \
  M(IPtr<IResultat>, ModifierTexteInformatif, 0, (val, uint32_t, ANumeroNiveau),                              \
    (const, QString, ATexteInformatif))                                                                       \
  M(IPtr<IResultat>, ModifierPublierTexteInformatif, 0, (val, uint32_t, ANumeroNiveau),                       \
    (val, bool, APublierTexteInformatif))                                                                     \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroNiveau))                                            \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauNiveaux),                        \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceNiveau, IInvokable, "{D3C6C929-6D19-4034-831A-D74E16907927}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceNiveau> ProxyServiceNiveau(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceNiveau>(AListe);
}

}  // namespace kvo
