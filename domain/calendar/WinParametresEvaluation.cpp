#include "domain/calendar/WinParametresEvaluation.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

TEtatEvaluation& EtatEvaluation() {
  static TEtatEvaluation etat;
  return etat;
}

namespace {

// Splits the year's weeks into groups of weeks lying in the same periods,
// keeping the first week of each fortnight of each group.
void CalculerSemainesEvaluation(TBaseXiKVO* ABase, TEtatEvaluation& AEtat) {
  const TypeDomainesFrequences& frequences = ABase->FParametresAnnee->FDomainesFrequences;
  const TypeDomaine qz1 = frequences[TypeFrequencePlace::QZ1];
  const TypeDomaine qz2 = frequences[TypeFrequencePlace::QZ2];
  TXiPeriodeCalendrier* periodes = ABase->FPeriodeCalendrier;
  TypeDomaine reste = frequences[TypeFrequencePlace::H] * DomaineComplet;
  while (!reste.EstVide()) {
    const int w = reste.PremiereSemaine();
    TypeDomaine groupe = reste;
    for (uint32_t p : *periodes)
      if (const TypePeriodeCalendrier* periode = periodes->Contenu(p))
        if (periode->DomainePeriode.Contient(w)) groupe *= periode->DomainePeriode;
    // w is in every period that holds it, so the group holds w and the loop ends
    const int m = (groupe * qz1).PremiereSemaine();
    const int c = (groupe * qz2).PremiereSemaine();
    if (m) AEtat.DomaineEvaluation.Inclure(m);
    if (c) AEtat.DomaineEvaluation.Inclure(c);
    if (m && c) {
      AEtat.SemainesJumelles[m] = uint32_t(c);
      AEtat.SemainesJumelles[c] = uint32_t(m);
    } else {
      AEtat.SemainesJumelles[w] = uint32_t(w);
    }
    reste -= groupe;
    reste.Exclure(w);
  }
}

// Every period whose evaluation weeks lie in one fortnight gives them to
// each of its calendars.
void CalculerQuinzainesSansJumelles(TBaseXiKVO* ABase, TEtatEvaluation& AEtat) {
  const TypeDomainesFrequences& frequences = ABase->FParametresAnnee->FDomainesFrequences;
  TXiPeriodeCalendrier* periodes = ABase->FPeriodeCalendrier;
  for (uint32_t p : *periodes) {
    const TypePeriodeCalendrier* periode = periodes->Contenu(p);
    if (!periode) continue;
    const TypeDomaine v = periode->DomainePeriode * AEtat.DomaineEvaluation;
    if (v.EstVide()) continue;
    if (!(v * frequences[TypeFrequencePlace::QZ1]).EstVide() && !(v * frequences[TypeFrequencePlace::QZ2]).EstVide())
      continue;
    for (uint32_t calendrier :
         ABase->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(p)) {
      bool trouve = false;
      for (TypeQuinzainesSansJumelles& q : AEtat.QuinzainesSansJumelles)
        if (q.NumeroCalendrier == calendrier) {
          q.DomaineQuinzainesSansJumelles += v;
          trouve = true;
          break;
        }
      if (!trouve) AEtat.QuinzainesSansJumelles.push_back({calendrier, v});
    }
  }
}

}  // namespace

void CalculerDomainesAnnee(TBaseXiKVO* ABase) {
  TEtatEvaluation& etat = EtatEvaluation();
  etat.Reinitialiser();
  if (!ABase) return;
  CalculerSemainesEvaluation(ABase, etat);
  CalculerQuinzainesSansJumelles(ABase, etat);
}

void CalculerDomainesAnnee() { CalculerDomainesAnnee(BaseXiCourante()); }

TypeDomaine DomaineEvaluationDeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASaufCloture) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FCours->Existe(ANumeroCours)) return DomaineVide;
  return base->FRequetesCours->DomaineTraitementCoursNumero(ANumeroCours, ADomaine, ASaufCloture, ASaufCloture) *
         EtatEvaluation().DomaineEvaluation;
}

void QuinzainesSansJumellesDeCalendrier(uint32_t ANumeroCalendrier, uint32_t& ANumeroArticle,
                                        TypeDomaine& ADomaine) {
  ANumeroArticle = 0;
  ADomaine = DomaineVide;
  const std::vector<TypeQuinzainesSansJumelles>& liste = EtatEvaluation().QuinzainesSansJumelles;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].NumeroCalendrier == ANumeroCalendrier) {
      ANumeroArticle = uint32_t(i + 1);
      ADomaine = liste[i].DomaineQuinzainesSansJumelles;
      return;
    }
}

}  // namespace kvo
