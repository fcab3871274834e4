#pragma once
// The service of the wishes, soft and hard unavailabilities and priorities
// of teachers, classes, rooms and courses (table FDisponibilite). Callers
// fetch it with the getter and call it inside their own guard.
#include "data/tables/TableKVO_Disponibilite.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

#define IServiceDisponibilite_METHODES(M)                                                                         \
  M(void, CreerSurModele, 0, (val, TypeDisponibilite, ADisponibilite), (out, uint32_t, ANumeroCree))              \
  M(void, Creer, 0, (val, TypeGenreArticleDispo, AGenreArticle), (val, uint32_t, ANumeroArticle),                 \
    (val, TypeGenreDisponibilite, AGenreDisponibilite), (val, uint32_t, APlaceDebut), (val, uint32_t, APlaceFin), \
    (val, TypeDomaineHebdomadaire, ADomaineDisponibilite), (out, uint32_t, ANumeroCree))                          \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroDisponibilite))                                                    \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauDisponibilites),                       \
    (val, TypeOptionOperationTableau, AOption))                                                                   \
  M(void, ModifierPlaces, 0, (val, uint32_t, ANumeroDisponibilite), (val, uint32_t, APlaceDebut),                 \
    (val, uint32_t, APlaceFin))                                                                                   \
  M(IPtr<IResultat>, ModifierPlacesTableau, 0, (val, TCardinalDynArray, ATableauDisponibilites),                  \
    (val, uint32_t, APlaceDebut), (val, uint32_t, APlaceFin), (val, TypeOptionOperationTableau, AOption))         \
  M(void, ModifierDomaine, 0, (val, uint32_t, ANumeroDisponibilite), (val, TypeDomaineHebdomadaire, ADomaine))    \
  M(IPtr<IResultat>, CopierArticle, 0, (val, TypeGenreArticleDispo, AGenreArticle),                               \
    (val, uint32_t, ANumeroArticleSrc), (val, uint32_t, ANumeroArticleDest),                                      \
    (val, TypeOptionOperationTableau, AOption))                                                                   \
  M(void, AffecterStandardsATousLesArticles, 0, (val, TypeGenreArticleDispo, AGenreArticle))                      \
  M(void, AffecterValeursStandards, 0, (val, TypeGenreArticleDispo, AGenre),                                      \
    (val, TTypeDisponibiliteDynArray, ATabArticles))
KVO_SERVICE(IServiceDisponibilite, IInvokable, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}")

inline IPtr<IServiceDisponibilite> GetServiceDisponibilite(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceDisponibilite>(AListe);
}

}  // namespace kvo
