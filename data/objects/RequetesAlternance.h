#pragma once
// The alternation that fits a course (its week set, its fortnights, its
// calendar), whether an alternation's code may be edited, and the numerator
// of an alternation found by week set and calendar or by frequency. Nothing
// here writes.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

class TRequetesAlternance : public TRequetesXi {
  KVO_CLASS(TRequetesAlternance, TRequetesXi)

 public:
  // The tables are the base's; none is owned.
  TRequetesAlternance(TXiAlternance* AXiAlternance, TXiCalendrier* AXiCalendrier, TXiCours* AXiCours,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
                      TXiRelationCoursRessource* AXiRelationCoursRessource)
      : FXiAlternance(AXiAlternance),
        FXiCalendrier(AXiCalendrier),
        FXiCours(AXiCours),
        FXiRelationAlternancePeriodeCalendrierCalendrier(AXiRelationAlternancePeriodeCalendrierCalendrier),
        FXiRelationCoursRessource(AXiRelationCoursRessource) {}

  // Among the alternations of exactly that week set linked to the course's
  // calendar: the one of exactly the course's frequencies, else the one
  // sharing most of them (fewer frequencies first); the built-in empty one
  // when none shares any, or when a fortnightly course asks for less than the whole year.
  uint32_t DeterminerNumeroAlternanceDuCoursSurLeDomaine(const TypeCours& AContenuCours,
                                                         const TypeDomaine& APourLeDomaine) const;
  uint32_t DeterminerNumeroAlternanceDuCours(const TypeCours& AContenuCours) const {
    return DeterminerNumeroAlternanceDuCoursSurLeDomaine(AContenuCours, AContenuCours.DomainePotentiel);
  }
  // False for the built-in ones and for those a trimester or semester calendar owns.
  bool CodeDeLAlternanceModifiable(uint32_t ANumeroAlternance) const;
  // The weekly alternation of that week set in that calendar; 0 when none.
  uint32_t NumerateurAlternanceDuDomaineDansCalendrierNumero(const TypeDomaine& ADomaine,
                                                             uint32_t ANumeroCalendrier) const;
  // The whole-year alternation of exactly that frequency; 0 when none.
  uint32_t NumerateurAlternanceAnnuelleDeFrequence(TypeFrequencePlace AFrequence) const;

 protected:
  ~TRequetesAlternance() override = default;

 private:
  TCardinalDynArray AlternancesDuDomaine(const TypeDomaine& ADomaine) const;
  bool EstDuCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) const;

  TXiAlternance* FXiAlternance;
  TXiCalendrier* FXiCalendrier;
  TXiCours* FXiCours;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
};

}  // namespace kvo
