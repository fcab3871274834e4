#pragma once
// The week sets of calendars: a treatment on a week set first widens it to
// the whole periods of the calendar that it touches, then leaves out the
// weeks of closed periods. The closed weeks of each calendar are kept here,
// computed again after a change of calendars, periods or closures.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace kvo {

class TRequetesDomaines : public TRequetesXi {
  KVO_CLASS(TRequetesDomaines, TRequetesXi)

 public:
  // The tables and the block are the base's; none is owned.
  TRequetesDomaines(TXiCalendrier* AXiCalendrier, TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
                    TParametresAnnee* AParametresTemps)
      : FXiPeriodeCalendrier(AXiPeriodeCalendrier),
        FXiCalendrier(AXiCalendrier),
        FXiRelationAlternancePeriodeCalendrierCalendrier(AXiRelationAlternancePeriodeCalendrierCalendrier),
        FParametresAnnee(AParametresTemps) {}

  // The periods of the calendar (of every calendar for 0) that share a week
  // with ADomaine, united; weeks 1 to 52 once they hold the whole school year.
  TypeDomaine DomaineDesPeriodesCalendrierConcerneesParLeDomaine(const TypeDomaine& ADomaine,
                                                                 uint32_t ANumeroCalendrier) const;
  // The closed weeks of every calendar, from the calendars, periods and closures as they are.
  void InitialiserDomainesClotures();
  void MettreAJourDomainesClotures() { InitialiserDomainesClotures(); }
  // The widened week set, without the closed weeks of the calendar when
  // ASaufDomaineCloture (for no calendar: the weeks closed in every calendar).
  TypeDomaine DomaineTraitementCalendrierNumero(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                                                bool ASaufDomaineCloture) const;
  // As last computed: the closed weeks of the calendar, or of all calendars
  // for a calendar without rank or unknown then.
  TypeDomaine DomaineClotureDuCalendrier(uint32_t ANumeroCalendrier) const;
  // Entry 0 the closed weeks of all calendars, entry i those of the calendar
  // at display position i; empty beyond the calendars.
  TypeDomaine DomaineClotureParCalendrier(uint32_t ARang) const {
    return ARang < FDomaineClotureParCalendrier.size() ? FDomaineClotureParCalendrier[ARang].second : DomaineVide;
  }

 protected:
  ~TRequetesDomaines() override = default;

 private:
  TXiPeriodeCalendrier* FXiPeriodeCalendrier;
  TXiCalendrier* FXiCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier;
  TParametresAnnee* FParametresAnnee;
  // One entry per calendar rank (its calendar, its closed weeks), entry 0
  // for all of them: a base may hold any number of calendars.
  std::vector<std::pair<uint32_t, TypeDomaine>> FDomaineClotureParCalendrier{{0u, DomaineVide}};
};

}  // namespace kvo
