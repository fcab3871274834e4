#pragma once
// The service of the components of the groups (classes and parts of
// classes) and its facade over the current base.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_Groupe.h"

namespace kvo {

#define IServiceRelationGroupeComposante_METHODES(M)                                                            \
  M(void, CreerSurModele, 0, (const, TypeRelationGroupeComposante, ARelationGroupeComposante),                  \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(void, Creer, 0, (val, uint32_t, ANumeroGroupe), (val, uint32_t, ANumeroComposante),                         \
    (val, TypeGenreRessource, AGenreComposante), (out, uint32_t, ANumeroCree))                                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationGroupeComposante))                                       \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauRelationsGroupeComposante),        \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierNumeroComposante, 0, (val, uint32_t, ANumeroRelationGroupeComposante),                        \
    (val, uint32_t, ANumeroComposante), (val, TypeGenreRessource, AGenreComposante))
KVO_SERVICE(IServiceRelationGroupeComposante, IInvokable, "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceRelationGroupeComposante> GetServiceRelationGroupeComposante(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationGroupeComposante>(AListe);
}

uint32_t CreerRelationGroupeComposante(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                       TypeGenreRessource AGenreComposante);
// The new link, when created, becomes the current article of
// FRelationGroupeComposante; answers whether it was created.
bool CreerEtAccederRelationGroupeComposante(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                            TypeGenreRessource AGenreComposante);
bool SupprimerRelationGroupeComposante(uint32_t ANumeroRelationGroupeComposante);
bool SupprimerRelationGroupeComposanteCourant();

}  // namespace kvo
