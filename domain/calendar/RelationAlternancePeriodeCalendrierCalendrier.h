#pragma once
// The links of alternations to calendar periods as the program reads and
// changes them: reads on a base (the current one unless given), and the
// facades of their editing service, each answering False (or 0 for a
// created number) when the service is missing or the call raises.
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/stored/shared/ServiceTav_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace kvo {

class TBaseXiKVO;

struct TRelationAlternancePeriodeCalendrierCalendrier {
  // Raise EExceptionArticleInexistant for a missing link (or no base).
  static TypeRelationAlternancePeriodeCalendrierCalendrier Get(uint32_t ANumero, TBaseXiKVO* ABase);
  static TypeRelationAlternancePeriodeCalendrierCalendrier Get(uint32_t ANumero);
  static bool Existe(uint32_t ANumero, TBaseXiKVO* ABase);
  // The links of the alternation, in (calendar, period) order.
  static std::vector<uint32_t> ListeRelationsAlternance(uint32_t ANumeroAlternance, TBaseXiKVO* ABase);
  // The link of the triple on the current base, 0 when none.
  static uint32_t NumeroParAlternancePeriodeCalendrierCalendrier(uint32_t ANumeroAlternance,
                                                                uint32_t ANumeroPeriodeCalendrier,
                                                                uint32_t ANumeroCalendrier);
};

// The current base's service; raises Exception "Service non recensé %s" when missing.
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> GetServiceRelationAlternancePeriodeCalendrierCalendrier();

// Creates the link and positions the link table on it; 0 on failure.
uint32_t CreerRelationAPCC(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
                           uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);
bool SupprimerRelationAPCC(uint32_t ANumeroRelation);
bool SupprimerRelationAPCCCourante();
// Moves the links to the period, going on after an error; nothing to do for
// an empty list. True unless the result holds an error.
bool DeplacerRelationsVersPeriode(const TCardinalDynArray& ARelations, uint32_t ANumeroPeriodeCalendrier);
// The same for the links of (period, calendar).
bool DeplacerRelationsDePeriodeDeCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeCalendrier,
                                            uint32_t ANouvellePeriodeCalendrier);
bool CreerRelationsAnnuellesCalendrier(uint32_t ANumeroCalendrier);
bool CreerRelationsAnnuellesCalendrierCourant();
// Gives the target period, in the calendar, every alternation of the source
// period it lacks (a user link each); true when every creation succeeded.
bool CopierAlternancesDePeriode(uint32_t APeriodeCible, uint32_t APeriodeSource, uint32_t ANumeroCalendrier);
bool DetacherPeriodeDuCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);
// Failures are ignored.
void RemplacerPeriodeDuCalendrier(uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
                                  uint32_t ANumeroPeriodeRemplacante);

}  // namespace kvo
