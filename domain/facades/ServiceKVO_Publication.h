#pragma once
// The service of the publication records of the timetables (when each
// resource's timetable was last printed or published, week by week), its
// facade over the current base, and the bookkeeping of the publications when
// weeks change.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_Publication.h"

namespace kvo {

#define IServicePublication_METHODES(M)                                                                         \
  M(void, CreerSurModele, 0, (const, TypePublication, APublication), (out, uint32_t, ANumeroCree))              \
  M(void, Creer, 0, (val, TypeGenreRessourceEx, AGenreRessource), (val, uint32_t, ANumeroRessource),            \
    (val, TypeGenrePublication, AGenrePublication), (val, TDateTime, ADate),                                    \
    (const, TypeDomaineHebdomadaire, ADomaine), (val, uint32_t, ANumeroCalendrier), (out, uint32_t, ANumeroCree)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroPublication))                                                    \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauPublications),                     \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierDatesPublication, 0, (val, uint32_t, ANumeroPublication), (val, TDateTime, ADate),            \
    (const, TypeDomaineHebdomadaire, ADomaine))                                                                 \
  M(IPtr<IResultat>, ModifierDatesTableau, 0, (const, TCardinalDynArray, ATableauPublications),                 \
    (val, TDateTime, ADate), (const, TypeDomaineHebdomadaire, ADomaine), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServicePublication, IInvokable, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServicePublication> GetServicePublication(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServicePublication>(AListe);
}

// The new record becomes the current article of FPublication.
bool CreerPublication(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                      TypeGenrePublication AGenrePublication, TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine,
                      uint32_t ANumeroCalendrier);
bool ModifierDatesDeLaPublication(uint32_t ANumeroPublication, TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine);
bool ModifierDatesDeLaPublicationCourant(TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine);
bool ModifierDatesTableauPublication(const TCardinalDynArray& ATableau, TDateTime ADate,
                                     const TypeDomaineHebdomadaire& ADomaine);

// A set of publication kinds: bit n for kind n.
using TypeGenresPublication = TSet<TypeGenrePublication>;

// Dates the resource's publications of the kinds over the weeks: the
// missing ones are created, the others modified in one call. True only when
// every creation and the modification succeeded (true for no kind).
bool EnregistrerPublications(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                             const TypeGenresPublication& AGenres, uint32_t ANumeroCalendrier,
                             const TypeDomaineHebdomadaire& ADomaine, TDateTime ADate);
// Sets date 0 over the weeks on the calendar's publications of the kinds.
bool RemettreAZeroPublicationsDuCalendrier(uint32_t ANumeroCalendrier, const TypeGenresPublication& AGenres,
                                           const TypeDomaineHebdomadaire& ADomaine);
// After a change of weeks (first and second sets: before and after, as the
// third and fourth), resets the publications the change makes stale. The
// displayed weeks are the display engine's (none without engine).
void InvaliderPublicationsSurChangementDomaines(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine1,
                                                const TypeDomaine& ADomaine2, const TypeDomaine& ADomaine3,
                                                const TypeDomaine& ADomaine4);

}  // namespace kvo
