#pragma once
// The evaluation weeks of the school year. Weeks that lie in exactly the same
// calendar periods and the same fortnight behave alike for the placement
// engine, so it tests one representative week of each kind: the evaluation
// weeks. The representative of fortnight 1 and that of fortnight 2 of one
// group are twins; per calendar, the evaluation weeks of periods that fall in
// a single fortnight are its fortnights without twins.
//
// The results describe the base that was current at the last computation:
// recompute after a base is opened or switched and after any change of the
// year's weeks, fortnights or periods.
//
//   CalculerDomainesAnnee();
//   EtatEvaluation().DomaineEvaluation;     // the evaluation weeks
//   EtatEvaluation().SemaineJumelle(w);     // its twin, w itself, or 0
#include <cstdint>
#include <vector>

#include "core/objects/Domaine.h"
#include "data/tables/Type_QuantiteViolation.h"

namespace kvo {

class TBaseXiKVO;

struct TypeQuinzainesSansJumelles {
  uint32_t NumeroCalendrier;
  TypeDomaine DomaineQuinzainesSansJumelles;
};

// What the last computation found.
struct TEtatEvaluation {
  TypeDomaine DomaineEvaluation;
  // Entry w: the twin of evaluation week w; w itself for the first week of a
  // group that has a single fortnight; 0 for any other week.
  TTableauHebdomadaire<uint32_t> SemainesJumelles;
  // One article per calendar, numbered from 1 in creation order.
  std::vector<TypeQuinzainesSansJumelles> QuinzainesSansJumelles;

  // 0 for a week outside 1..52.
  uint32_t SemaineJumelle(int32_t ASemaine) const {
    return TypeDomaine::EstSemaine(ASemaine) ? SemainesJumelles[ASemaine] : 0;
  }
  // Nothing computed: no evaluation week, no twin, no calendar.
  void Reinitialiser() { *this = TEtatEvaluation(); }
};

// The process-wide state (reset by Reinitialiser).
TEtatEvaluation& EtatEvaluation();

// Recomputes the evaluation weeks, the twins and the fortnights without twins
// of the base (of the current base; nothing computed without one).
void CalculerDomainesAnnee(TBaseXiKVO* ABase);
void CalculerDomainesAnnee();

// The course's processing weeks for ADomaine (its calendar's periods met,
// without the closed weeks with ASaufCloture) kept to the evaluation weeks;
// empty for a missing course or without a current base.
TypeDomaine DomaineEvaluationDeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASaufCloture);

// The fortnights without twins recorded for the calendar and the number of
// its article; 0 and the empty domain when the calendar has none.
void QuinzainesSansJumellesDeCalendrier(uint32_t ANumeroCalendrier, uint32_t& ANumeroArticle,
                                        TypeDomaine& ADomaine);

}  // namespace kvo
