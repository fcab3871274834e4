#pragma once
// The editing service of the public holidays of a base, reached by its GUID
// in the base's proxy list; the timetable services implement it.
#include <cstdint>

#include "app/services/DeclarationService.h"
#include "core/objects/Resultat.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_JourFerie.h"

namespace kvo {

#define IServiceJourFerie_METHODES(M)                                                                            \
  M(void, CreerSurModele, 0, (const, TypeJourFerie, AJourFerie), (out, uint32_t, ANumeroCree))                   \
  M(void, Creer, 0, (val, TDateTime, ADateDebut), (val, TDateTime, ADateFin), (out, uint32_t, ANumeroCree))      \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroJourFerie))                                                       \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauJoursFeries),                       \
    (val, TypeOptionOperationTableau, AOption))                                                                  \
  M(IPtr<IResultat>, SupprimerTous, 0, (val, TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierDates, 0, (val, uint32_t, ANumeroJourFerie), (val, TDateTime, ADateDebut),                     \
    (val, TDateTime, ADateFin))                                                                                  \
  M(void, RegrouperLesJoursFeries, 0, (val, uint32_t, ANumeroJourFerie))                                         \
  M(void, MettreAJourLesFeriesSurModificationAnneeScolaireEnCours, 0, (val, TDateTime, ADateDebutAnnee),         \
    (val, TDateTime, ADateFinAnnee))
KVO_SERVICE(IServiceJourFerie, IInvokable, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}")

// The service of the current base: "Service non recensé %s" when the base
// has none registered (or no base is current).
IPtr<IServiceJourFerie> GetServiceJourFerie();

}  // namespace kvo
