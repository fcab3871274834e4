// The calendar queries over a school year's worth of periods: 200 periods,
// 10 calendars of 20 periods each, two alternations per period.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"

using namespace kvo;

namespace {

struct TAnneeBench {
  Owned<TXiAlternance> Alternances{TXiAlternance::CreerTableIndexee()};
  Owned<TXiCalendrier> Calendriers{TXiCalendrier::CreerTableIndexee()};
  Owned<TXiPeriodeCalendrier> Periodes{TXiPeriodeCalendrier::CreerTableIndexee()};
  Owned<TXiRelationAlternancePeriodeCalendrierCalendrier> Liens{
      TXiRelationAlternancePeriodeCalendrierCalendrier::CreerTableIndexee(Alternances.get(), Calendriers.get(),
                                                                          Periodes.get())};
  std::vector<uint32_t> NumerosPeriodes, NumerosCalendriers;

  template <class Xi, class T>
  static uint32_t Creer(Xi& ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    return ATable->CreerCS(AArticle);
  }

  TAnneeBench() {
    Liens->InitialiserReferencement();
    for (uint32_t c = 0; c < 10; ++c) {
      TypeCalendrier cal{0, QStringLiteral("Calendrier %1").arg(c), TypeModeleCalendrier::Personnalise, c + 1};
      NumerosCalendriers.push_back(Creer(Calendriers, cal));
    }
    for (uint32_t p = 0; p < 200; ++p) {
      TypePeriodeCalendrier per = Periodes->NouvelArticle();
      per.Libelle = QStringLiteral("Période %1").arg(p);
      per.DomainePeriode.InclureIntervalle(int(1 + p % 50), int(3 + p % 50));
      NumerosPeriodes.push_back(Creer(Periodes, per));
    }
    Periodes->Affecter_NumeroAnneeComplete(NumerosPeriodes.front());
    for (uint32_t p = 0; p < 200; ++p) {
      for (uint32_t a = 0; a < 2; ++a) {
        TypeAlternance alt = Alternances->NouvelArticle();
        alt.Code = QString::number(p * 2 + a, 36);
        const uint32_t na = Creer(Alternances, alt);
        Creer(Liens, TypeRelationAlternancePeriodeCalendrierCalendrier{
                         0, TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur, na, NumerosPeriodes[p],
                         NumerosCalendriers[p / 20]});
      }
    }
  }
};

TAnneeBench& Annee() {
  static TAnneeBench annee;
  return annee;
}

void BM_Calendriers_PeriodesDeCalendrier(benchmark::State& AState) {
  TAnneeBench& a = Annee();
  uint32_t i = 0;
  for (auto _ : AState) {
    auto r = a.Liens->NumerosPeriodesCalendrierDeCalendrier(a.NumerosCalendriers[i++ % 10], false);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Calendriers_PeriodesDeCalendrier);

void BM_Calendriers_PeriodesUniquementDeCalendrier(benchmark::State& AState) {
  TAnneeBench& a = Annee();
  uint32_t i = 0;
  for (auto _ : AState) {
    auto r = a.Liens->NumerosPeriodesCalendrierUniquementdeCalendrier(a.NumerosCalendriers[i++ % 10]);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Calendriers_PeriodesUniquementDeCalendrier);

void BM_Calendriers_AlternanceDePeriode(benchmark::State& AState) {
  TAnneeBench& a = Annee();
  uint32_t i = 0;
  for (auto _ : AState) {
    const uint32_t p = i++ % 200;
    benchmark::DoNotOptimize(
        a.Liens->NumeroAlternanceDePeriodeCalendrierDansCalendrier(a.NumerosPeriodes[p], a.NumerosCalendriers[p / 20]));
  }
}
BENCHMARK(BM_Calendriers_AlternanceDePeriode);

void BM_Calendriers_CumulDesDeuxCentsPeriodes(benchmark::State& AState) {
  TAnneeBench& a = Annee();
  TypeDomaine d;
  for (auto _ : AState) {
    a.Periodes->CumulDomaines(a.NumerosPeriodes, d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_Calendriers_CumulDesDeuxCentsPeriodes);

void BM_Calendriers_CalendrierDeRang(benchmark::State& AState) {
  TAnneeBench& a = Annee();
  uint32_t i = 0;
  for (auto _ : AState) benchmark::DoNotOptimize(a.Calendriers->NumeroDuCalendrierDeRang(1 + i++ % 10));
}
BENCHMARK(BM_Calendriers_CalendrierDeRang);

}  // namespace
