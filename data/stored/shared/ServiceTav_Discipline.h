#pragma once
// The editing service of the disciplines, reached through the base's proxy
// list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceDiscipline_METHODES(M)                                                                         \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeDiscipline, ADiscipline), (out, uint32_t, ANumeroCree))      \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ANom), (val, QString, Alibelle), (out, uint32_t, ANumeroCree))   \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroDiscipline))                                         \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauDisciplines),                     \
    (val, TypeOptionOperationTableau, AOption))                                                                \
  M(IPtr<IResultat>, SupprimerNonUtilisees, 0, (val, TypeOptionOperationTableau, AOption))                     \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroDiscipline), (val, QString, ANom))                 \
  M(IPtr<IResultat>, ModifierDisciplineVUV, 0, (val, uint32_t, ANumeroDiscipline),                             \
    (val, uint32_t, ANumeroDisciplineVUV))                                                                     \
  M(IPtr<IResultat>, ModifierDisciplineVUVTableau, 0, (const, TCardinalDynArray, ATableauDisciplines),         \
    (val, uint32_t, ANumeroDisciplineVUV), (val, TypeOptionOperationTableau, AOption))                         \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroDiscipline), (val, QString, ALibelle))
KVO_SERVICE(IServiceDiscipline, IInvokable, "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceDiscipline> ProxyServiceDiscipline(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceDiscipline>(AListe);
}

}  // namespace kvo
