// The display state the main window recomputes after each change of period:
// DansDomaine of every course (3,000 courses, a tenth of them fathers of two
// sons) and the evaluation weeks of a 36-week year of three trimesters and
// two semesters.
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinDomaine.h"
#include "domain/calendar/WinParametresEvaluation.h"

using namespace kvo;

namespace {

TypeDomaine Semaines(int a, int b) { return TypeDomaine().InclureIntervalle(a, b); }

struct TBaseBench {
  TBaseBench() {
    TypeParametresGrilleNouvelleBase n;
    n.SequencesParJour = 8;
    n.PlacesParSequence = 2;
    n.DureeSequence = TypeDuree(1.0 / 24);
    n.PremierJourSemaine = 2;
    for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < 5;
    B->FParametresGrille->InitialiserParametresGrille(n);
    TParametresAnnee* a = B->FParametresAnnee;
    a->FPremiereDate = EncodeDate(2026, 8, 31);
    a->FDerniereDate = EncodeDate(2026, 8, 31) + 7 * 36 - 1;
    a->CalculerSemainesAnneeScolaire();
    a->FDomainesFrequences[TypeFrequencePlace::H] = Semaines(1, 36);
    for (int w = 1; w <= 36; ++w)
      a->FDomainesFrequences[w % 2 ? TypeFrequencePlace::QZ1 : TypeFrequencePlace::QZ2].Inclure(w);
    const uint32_t annee = Periode(DomaineComplet, 0);
    B->FPeriodeCalendrier->Affecter_NumeroAnneeComplete(annee);
    const uint32_t t = Calendrier(1), s = Calendrier(2);
    Lier(annee, t);
    Lier(annee, s);
    Periodes.push_back(Periode(Semaines(1, 12), t));
    Periodes.push_back(Periode(Semaines(13, 24), t));
    Periodes.push_back(Periode(Semaines(25, 36), t));
    Periodes.push_back(Periode(Semaines(1, 18), s));
    Periodes.push_back(Periode(Semaines(19, 36), s));
    for (uint32_t i = 0; i < 3000; ++i) {
      TypeCours c = B->FCours->NouvelArticle();
      c.Ident = B->FCours->GetIdentValide();
      c.NumeroCalendrier = i % 2 ? t : s;
      c.Etat = i % 5 ? TypeEtatCours::Pose : TypeEtatCours::EnEchec;
      c.DomainePotentiel = Semaines(1 + int(i % 30), 36);
      c.DomaineCours = c.DomainePotentiel;
      const bool pere = i % 10 == 0 && i + 2 < 3000;
      c.Parente = pere ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
      const uint32_t numero = B->FCours->CreerArticle(c);
      if (!pere) continue;
      for (int f = 0; f < 2; ++f, ++i) {
        TypeCours fils = c;
        fils.Ident = B->FCours->GetIdentValide();
        fils.Parente = TypeParenteCours::CoursFils;
        fils.NumeroCoursPere = numero;
        (void)B->FCours->CreerArticle(fils);
      }
    }
    Rang = RangBaseCourante();
    Avant = GBasesXiKVO[Rang];
    GBasesXiKVO[Rang] = B.get();
  }
  ~TBaseBench() { GBasesXiKVO[Rang] = Avant; }
  uint32_t Calendrier(uint32_t ARang) {
    TypeCalendrier c = B->FCalendrier->NouvelArticle();
    c.Ident = B->FCalendrier->GetIdentValide();
    c.Libelle = QStringLiteral("C%1").arg(ARang);
    c.Rang = ARang;
    return B->FCalendrier->CreerArticle(c);
  }
  uint32_t Periode(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Ident = B->FPeriodeCalendrier->GetIdentValide();
    p.Libelle = QStringLiteral("P%1").arg(B->FPeriodeCalendrier->NombreArticles() + 1);
    p.DomainePeriode = ADomaine;
    const uint32_t n = B->FPeriodeCalendrier->CreerArticle(p);
    if (ACalendrier) Lier(n, ACalendrier);
    return n;
  }
  void Lier(uint32_t APeriode, uint32_t ACalendrier) {
    TypeAlternance a = B->FAlternance->NouvelArticle();
    a.Ident = B->FAlternance->GetIdentValide();
    a.Code = QString::number(B->FAlternance->NombreArticles() + 1);
    TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    r.Ident = B->FRelationAlternancePeriodeCalendrierCalendrier->GetIdentValide();
    r.NumeroAlternance = B->FAlternance->CreerArticle(a);
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    (void)B->FRelationAlternancePeriodeCalendrierCalendrier->CreerArticle(r);
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  std::vector<uint32_t> Periodes;
  uint32_t Rang = 0;
  TBaseXiKVO* Avant = nullptr;
};

void BM_ParcourirTousLesCours(benchmark::State& AEtat) {
  TBaseBench b;
  EtatDomaine().NumeroPeriodeCalendrierCourante = b.Periodes[1];
  for (auto _ : AEtat) ParcourirTousLesCours();
  EtatDomaine().Reinitialiser();
}
BENCHMARK(BM_ParcourirTousLesCours)->Unit(benchmark::kMillisecond);

void BM_CalculerDomainesAnnee(benchmark::State& AEtat) {
  TBaseBench b;
  for (auto _ : AEtat) {
    CalculerDomainesAnnee();
    benchmark::DoNotOptimize(EtatEvaluation().DomaineEvaluation);
  }
  EtatEvaluation().Reinitialiser();
}
BENCHMARK(BM_CalculerDomainesAnnee)->Unit(benchmark::kMicrosecond);

}  // namespace
