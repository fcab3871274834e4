// The byte codecs of the stored shared tables over 100,000 articles: the
// calendar periods' current layout read and written, and their 14.0 layout
// read (8-bit texts, a 7-byte week set and the origin recognised from the
// root label: the conversion's cost beside the plain read).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/base/PaysDistribution.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/NetTableTav_PeriodeCalendrier.h"

using namespace kvo;

namespace {

constexpr int kArticles = 100000;

std::vector<QByteArray> ArticlesCourants() {
  std::vector<QByteArray> r;
  r.reserve(kArticles);
  for (int i = 0; i < kArticles; ++i) {
    TypePeriodeCalendrier p{};
    p.Ident = uint32_t(i + 1);
    p.Libelle = QStringLiteral("Période %1").arg(i);
    p.DomainePeriode = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(1 + i % 40, 52));
    p.Abreviation = QStringLiteral("P");
    p.LibelleRacine = QString::number(1 + i % 60);
    p.Couleur = i;
    QByteArray octets;
    TypeNetPeriodeCalendrier::Serialiser(p, octets, TypeNetCommande::C);
    r.push_back(octets);
  }
  return r;
}

std::vector<QByteArray> ArticlesAvant1500() {
  std::vector<QByteArray> r;
  r.reserve(kArticles);
  for (int i = 0; i < kArticles; ++i) {
    TEcrivainArticleNet e(TypeNetPeriodeCalendrierKVOAvant1500::Taille);
    e.Cardinal(0, uint32_t(i + 1));
    e.EcrireTexteAnsi(4, 25, QStringLiteral("Période %1").arg(i));
    for (int k = 30; k < 37; ++k) e.Octet(k, 0xAA);
    e.EcrireTexteAnsi(37, 2, QStringLiteral("P"));
    e.EcrireTexteAnsi(40, 25, i % 3 ? QString::number(1 + i % 60) : QStringLiteral("Trimestre 2"));
    e.Entier(68, i);
    r.push_back(e.Octets());
  }
  return r;
}

void BM_PeriodesCalendrier_LectureCourante(benchmark::State& AEtat) {
  const std::vector<QByteArray> articles = ArticlesCourants();
  for (auto _ : AEtat) {
    for (const QByteArray& a : articles) {
      TypePeriodeCalendrier p{};
      benchmark::DoNotOptimize(TypeNetPeriodeCalendrier::Deserialiser(a, p, TypeNetCommande::C));
      benchmark::DoNotOptimize(p);
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kArticles);
}
BENCHMARK(BM_PeriodesCalendrier_LectureCourante)->Unit(benchmark::kMillisecond);

void BM_PeriodesCalendrier_EcritureCourante(benchmark::State& AEtat) {
  std::vector<TypePeriodeCalendrier> periodes(kArticles);
  const std::vector<QByteArray> articles = ArticlesCourants();
  for (int i = 0; i < kArticles; ++i) TypeNetPeriodeCalendrier::Deserialiser(articles[size_t(i)], periodes[size_t(i)], TypeNetCommande::C);
  for (auto _ : AEtat) {
    for (const TypePeriodeCalendrier& p : periodes) {
      QByteArray octets;
      TypeNetPeriodeCalendrier::Serialiser(p, octets, TypeNetCommande::C);
      benchmark::DoNotOptimize(octets);
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kArticles);
}
BENCHMARK(BM_PeriodesCalendrier_EcritureCourante)->Unit(benchmark::kMillisecond);

void BM_PeriodesCalendrier_LectureAvant1500(benchmark::State& AEtat) {
  const std::vector<QByteArray> articles = ArticlesAvant1500();
  for (auto _ : AEtat) {
    for (const QByteArray& a : articles) {
      TypePeriodeCalendrier p{};
      benchmark::DoNotOptimize(TypeNetPeriodeCalendrierKVOAvant1500::Deserialiser(a, p, TypeNetCommande::C));
      benchmark::DoNotOptimize(p);
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kArticles);
}
BENCHMARK(BM_PeriodesCalendrier_LectureAvant1500)->Unit(benchmark::kMillisecond);

// The origin recognition alone, the part of the older read that the current one has not.
void BM_PeriodesCalendrier_OrigineDuLibelleRacine(benchmark::State& AEtat) {
  std::vector<QString> libelles;
  for (int i = 0; i < kArticles; ++i) libelles.push_back(i % 3 ? QString::number(1 + i % 60) : QStringLiteral("Trimestre 2"));
  for (auto _ : AEtat)
    for (const QString& l : libelles) benchmark::DoNotOptimize(OrigineCreationPeriodeCalendrierAvantTavrin(l));
  AEtat.SetItemsProcessed(AEtat.iterations() * kArticles);
}
BENCHMARK(BM_PeriodesCalendrier_OrigineDuLibelleRacine)->Unit(benchmark::kMillisecond);

}  // namespace
