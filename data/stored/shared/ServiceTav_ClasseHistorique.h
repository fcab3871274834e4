#pragma once
// The editing service of the classes of the pupils' history, reached
// through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ClasseHistorique.h"

namespace kvo {

#define IServiceClasseHistorique_METHODES(M)                                                                 \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ANom), (out, uint32_t, ANumeroCree))                         \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroClasseHistorique))                                 \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauClassesHistoriques),            \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceClasseHistorique, IInvokable, "{B6BC5054-D9EB-408C-8366-26B7945794C8}")

}  // namespace kvo
