#pragma once
// The stored school-year block: "ANNEE", the first and last day as whole
// days (Doubles), the week count, then with a guard value between groups:
// the week sets of H, QZ1, QZ2 (8 bytes each), the colours [2, 1..4], the
// fortnights' switch, the closing half-days (count and dates, mornings then
// afternoons), the working half-days, the six end dates of the grading
// periods between their own two guards, the grading start, its end and the
// school-year text. The public holiday weeks and the derived week fields
// are not stored. Reading applies each value through its setter, but the
// closing half-days, which replace the block's whole (no command).
//
// Grade-book files older than 12.0.0.0 hold another layout (code "TPS"):
// dates, grading periods, grading span, school-year text, then the open days
// and the establishment's working half-days, which go to the grid block.
#include "data/params/ParametresAnnee.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresAnnee : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresAnnee, TNetParametresBaseTavrin)

 public:
  TNetParametresAnnee(TNetBase* ANetBase, TParametresAnnee* AParametresAnnee);

  // A code or guard out of step, or bytes that run out, raise
  // EExceptionLectureFichier; the values applied before stay.
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The groups of the layout, one by one.
  void LireDomainesFrequences(IFormatter* AFormatter);
  void LireCouleursFrequences(IFormatter* AFormatter);
  void LireFrequencesActives(IFormatter* AFormatter);
  void LireTableauJoursFermeture(IFormatter* AFormatter);
  void LireDatesFinPeriodesNotationOfficielles(IFormatter* AFormatter);
  void LireAnneeScolaire(IFormatter* AFormatter);
  void EcrireDomainesFrequences(IFormatter* AFormatter);
  void EcrireCouleursFrequences(IFormatter* AFormatter);
  void EcrireFrequencesActives(IFormatter* AFormatter);
  void EcrireTableauJoursFermeture(IFormatter* AFormatter);
  void EcrireDatesFinPeriodesNotationOfficielles(IFormatter* AFormatter);
  void EcrireAnneeScolaire(IFormatter* AFormatter);

  // The grade-book layout before 12.0.0.0 of AVersion, after the code.
  void LireAvant12(IFormatter* AFormatter, const TypeVersion& AVersion);

 protected:
  ~TNetParametresAnnee() override = default;

 private:
  TParametresAnnee* FParametresAnnee;  // not owned
};

}  // namespace kvo
