#pragma once
// The editing service of the links of alternations to calendar periods,
// reached by its GUID: creations, deletions, moves of links to another
// period, the yearly links of a calendar, and the detaching or replacing of
// a period within one calendar.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceRelationAlternancePeriodeCalendrierCalendrier_METHODES(M)                                        \
  M(void, CreerSurModele, 0,                                                                                     \
    (const, TypeRelationAlternancePeriodeCalendrierCalendrier, ARelationAlternancePeriodeCalendrierCalendrier),  \
    (out, uint32_t, ANumeroCree))                                                                                \
  M(void, Creer, 0, (val, TypeOrigineCreationRAPCC, AOrigineCreation), (val, uint32_t, ANumeroAlternance),      \
    (val, uint32_t, ANumeroPeriodeCalendrier), (val, uint32_t, ANumeroCalendrier), (out, uint32_t, ANumeroCree)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier))                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauRelations),                        \
    (val, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, ModifierPeriodeCalendrier, 0, (val, uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier),  \
    (val, uint32_t, ANumeroPeriodeCalendrier))                                                                   \
  M(IPtr<IResultat>, ModifierPeriodeCalendrierTableau, 0, (const, TCardinalDynArray, ATableauRelations),        \
    (val, uint32_t, ANumeroPeriodeCalendrier), (val, TypeOptionOperationTableau, AOption))                      \
  M(void, CreerRelationsAlternancesAnnuellesCalendrier, 0, (val, uint32_t, ANumeroCalendrier))                  \
  M(void, DetacherPeriodeCalendrierDuCalendrier, 0, (val, uint32_t, ANumeroPeriodeCalendrier),                  \
    (val, uint32_t, ANumeroCalendrier))                                                                          \
  M(void, RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier, 0, (val, uint32_t, ANumeroPeriodeARemplacer), \
    (val, uint32_t, ANumeroCalendrier), (val, uint32_t, ANumeroPeriodeRemplacante))
KVO_SERVICE(IServiceRelationAlternancePeriodeCalendrierCalendrier, IInvokable,
            "{EDC1E850-3839-4614-AC12-4756319F6289}")

// Raises Exception "Service non recensé %s" when the list has none.
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> ProxyServiceRelationAlternancePeriodeCalendrierCalendrier(
    TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
