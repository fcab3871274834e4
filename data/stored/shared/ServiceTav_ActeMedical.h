#pragma once
// The editing service of the medical acts (its accessor belongs to the
// service facades).
#include "app/services/DeclarationService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ActeMedical.h"

namespace kvo {

#define IServiceActeMedical_METHODES(M)                                                                      \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeActeMedical, AActeMedical), (out, uint32_t, ANumeroCree))  \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                     \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroActeMedical), (const, QString, ALibelle))    \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroActeMedical))                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauActesMedicals),                 \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceActeMedical, IInvokable, "{11841725-73C1-47B6-9A9A-9FC2699F764A}")

}  // namespace kvo
