#pragma once
// The displayed period of the current base and the week domains derived from
// it: the calendar period chosen for display, its weeks, and one domain per
// calendar (entry 0 the general one, entry r the calendar at display rank r)
// read by lists, grids and totals. Also the course flag DansDomaine (the
// course takes place in a period), kept in memory only, and the application
// of new frequency weeks, including those of a school year moved in time.
//
// The state is process-wide and describes the current base: it is set again
// when a base is opened or switched (InitialiserDomainesPeriodeCourante), and
// CalculerDomainesCalendriers and ParcourirTousLesCours run after any change
// of the displayed period, of calendars or of periods.
//
//   InitialiserDomainesPeriodeCourante();
//   ChoisirPeriodeAffichee(trimestre);                 // the main window's choice
//   EtatDomaine().DomaineCalendrier(rang);             // weeks shown for that calendar
#include <cstdint>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "data/shared/Type_FrequencePlace.h"

namespace kvo {

class TBaseXiKVO;
class TParametresAnnee;

// Entries 0, 1 and 2 at least, whatever the number of calendars.
inline constexpr std::size_t cNombreMinimalDomainesCalendriers = 3;

struct TEtatDomaine {
  uint32_t NumeroPeriodeCalendrierCourante = 0;
  TypeDomaine DomaineAffichage = DomaineComplet;
  // Entry 0 the general domain, entry r that of the calendar at display rank
  // r (as last computed); sized by the base's calendars.
  std::vector<TypeDomaine> DomainesCalendriers =
      std::vector<TypeDomaine>(cNombreMinimalDomainesCalendriers, DomaineComplet);
  // The calendar of each entry (0 for entry 0 and for entries beyond the calendars).
  std::vector<uint32_t> CalendriersDesEntrees = std::vector<uint32_t>(cNombreMinimalDomainesCalendriers, 0u);

  // The entry of a rank; a rank beyond the entries (a calendar made since
  // the last computation) reads the general domain.
  TypeDomaine DomaineCalendrier(uint32_t ARang) const {
    return ARang < DomainesCalendriers.size() ? DomainesCalendriers[ARang] : DomainesCalendriers[0];
  }
  // The entry of a calendar's number; the general domain for no calendar or
  // one unknown at the last computation.
  TypeDomaine DomaineDuCalendrier(uint32_t ANumeroCalendrier) const;
  // No period, all weeks displayed, every entry all weeks.
  void Reinitialiser() { *this = TEtatDomaine(); }
};

// The process-wide state (reset by Reinitialiser).
TEtatDomaine& EtatDomaine();

// For each frequency whose weeks differ from the stored ones, asks the
// school-year service to change them (without updating the courses), then
// recomputes the evaluation weeks. False when the service is missing or
// refuses a change (the changes made before it stay).
bool AppliquerDomainesFrequences(const TypeDomaine& ADomaineH, const TypeDomaine& ADomaineQZ1,
                                 const TypeDomaine& ADomaineQZ2);

// The frequency weeks of a school year moved in time, the new weeks counted
// in the old year's: new week j is old week j + APremiereSemaine - 1; the old
// year ran to AAncienneDerniereSemaine, the new one runs to ADerniereSemaine.
// Weeks carried over keep their fortnight; new weeks before and after the old
// year alternate on from it. Weeks outside 1..52 are never set.
void DomainesFrequencesDecales(const TParametresAnnee* AParametresAnnee, int32_t APremiereSemaine,
                               int32_t ADerniereSemaine, int32_t AAncienneDerniereSemaine, TypeDomaine& ADomaineH,
                               TypeDomaine& ADomaineQZ1, TypeDomaine& ADomaineQZ2);

// All weeks displayed; with a current base the whole-year period, every
// course's DansDomaine and the closed weeks recomputed; every calendar entry
// all weeks.
void InitialiserDomainesPeriodeCourante();
// The main window's choice: the period and its weeks (all weeks for a
// missing period), then the calendar entries and the courses recomputed.
void ChoisirPeriodeAffichee(uint32_t ANumeroPeriodeCalendrier);
// Every entry all weeks, sized by the current base's calendars.
void ReinitialiserDomainesCalendriers();
// Entry r: the periods of the calendar of rank r met by the displayed weeks
// less its closed weeks; entry 0: the displayed weeks less those closed in
// every calendar, kept to the school year unless that is all weeks.
void CalculerDomainesCalendriers();

// The entry of the resource's calendar (entry 0 when it has none).
TypeDomaine DomaineCalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource);
// ADomaine widened to the periods of the resource's calendar, less its
// closed weeks with ASaufCloture; empty without a current base.
void DomaineTraitementCalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                            const TypeDomaine& ADomaine, TypeDomaine& AResultat,
                                            bool ASaufCloture);

// DansDomaine of every course for the displayed period, or for the period given.
void ParcourirTousLesCours();
void CalculerDansDomaineTousLesCours(uint32_t ANumeroPeriodeCalendrier);
// DansDomaine of one ordinary-teaching course for the period (0: the
// displayed one): a son is computed through its father, a father through
// its sons when placed. Written in memory only: no command, no session change.
void CalculerDansDomaineCoursEtFils(uint32_t ANumeroCours, uint32_t ANumeroPeriodeCalendrier = 0);

}  // namespace kvo
