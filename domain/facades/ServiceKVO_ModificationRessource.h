#pragma once
// The service of the dated modifications of a resource (table
// FModificationRessource). Callers fetch it with the getter and call it
// inside their own guard.
#include "data/tables/TableKVO_ModificationRessource.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceModificationRessource_METHODES(M)                                                                    \
  M(void, CreerSurModele, 0, (val, TypeModificationRessource, AModificationRessource), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (val, TypeGenreRessourceEx, AGenreRessource), (val, uint32_t, ANumeroRessource),                 \
    (val, TypeGenreModificationRessource, AGenreModification), (val, TypeDomaineHebdomadaire, ADomaineTraitement),   \
    (out, uint32_t, ANumeroCree))                                                                                    \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroModificationRessource))                                               \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauModificationsRessource),                  \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierDatesModification, 0, (val, uint32_t, ANumeroModificationRessource),                               \
    (val, TypeDomaineHebdomadaire, ADomaineTraitement))                                                              \
  M(IPtr<IResultat>, ModifierDatesModificationTableau, 0, (val, TCardinalDynArray, ATableauModificationsRessource),  \
    (val, TypeDomaineHebdomadaire, ADomaineTraitement), (val, TypeOptionOperationTableau, AOption))                  \
  M(void, MarquerModifieeALaDateRessourceNumeroDuGenre, 0, (val, TypeGenreRessourceEx, AGenreRessource),             \
    (val, uint32_t, ANumeroRessource), (val, TypeGenresModificationRessource, AGenresModification),                  \
    (val, TypeDomaine, ADomaine))                                                                                    \
  M(void, MarquerModifieeALaDateRessourcesDeCoursNumero, 0, (val, uint32_t, ANumeroCours),                           \
    (val, TypeGenresModificationRessource, AGenresModification), (val, TypeDomaine, ADomaine))
KVO_SERVICE(IServiceModificationRessource, IInvokable, "{739A4422-6E7A-4157-A6CB-09D59570DECB}")

inline IPtr<IServiceModificationRessource> GetServiceModificationRessource(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceModificationRessource>(AListe);
}

}  // namespace kvo
