#pragma once
// The service of the subject alignments of the forecast (next school year).
// Callers fetch it with the getter and call it inside their own guard.
#include "data/tables/TableKVO_ServicePrevisionnel.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceAlignementMatierePrevisionnel_METHODES(M)                                                   \
  M(void, CreerSurModele, 0, (val, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel),      \
    (out, uint32_t, ANumeroCree))                                                                           \
  M(void, Creer, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, ANumeroAlignementPrevisionnel),        \
    (out, uint32_t, ANumeroCree))                                                                           \
  M(void, ModifierSurModele, 0, (val, uint32_t, ANumeroAlignementMatierePrevisionnel),                      \
    (val, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel))                               \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroAlignementMatierePrevisionnel))                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauAlignementsMatierePrevisionnel), \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceAlignementMatierePrevisionnel, IInvokable, "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}")

inline IPtr<IServiceAlignementMatierePrevisionnel> GetServiceAlignementMatierePrevisionnel(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceAlignementMatierePrevisionnel>(AListe);
}

}  // namespace kvo
