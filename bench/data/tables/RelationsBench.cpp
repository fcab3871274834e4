// Relation tables: 100,000 pairs under a unique and a reversed index, full-key
// lookups, the other side of a pair, a scan lookup, the deletion check of an
// article that 100,000 rows refer to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/shared/TableTav_TrajetSite.h"

using namespace kvo;

namespace {

constexpr uint32_t cSites = 400;  // 400 x 250 pairs

// Rows that all may refer to one site.
struct TypeLienBench {
  uint32_t Ident;
  uint32_t NumeroSite;
  uint32_t Rang;
};
KVO_ARTICLE(BenchRelations, TypeLienBench, KVO_FIELD(Ident), KVO_FIELD(NumeroSite), KVO_FIELD(Rang))

}  // namespace

namespace kvo {
template <>
struct TDescriptionRelation<TypeLienBench> {
  static constexpr TypeDescriptionIndexDe<TypeLienBench> Indexes[] = {{2, true, {"NumeroSite", "Rang"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroSite", 0, false}};
};
}  // namespace kvo

namespace {

class TXiLienBench : public TXiRelation_Base<TypeLienBench> {
  KVO_CLASS(TXiLienBench, TXiRelation_Base<TypeLienBench>)

 public:
  using TXiRelation_Base<TypeLienBench>::TXiRelation_Base;
};

struct TTrajets {
  TTrajets() {
    Sites->InitialiserReferencement();
    Trajets->InitialiserReferencement();
    for (uint32_t i = 0; i < cSites; ++i) {
      TypeSite s{};
      s.Ident = Sites->GetIdentValide();
      s.Nom = QStringLiteral("S%1").arg(i);
      if (!Sites->CreerArticle(s)) std::abort();
    }
  }
  // Pairs in a shuffled order, idents given as a stored table would.
  void Remplir(uint32_t ANombre) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t a = 1; a <= cSites && paires.size() < ANombre; ++a)
      for (uint32_t b = 1; b <= cSites && paires.size() < ANombre; ++b)
        if (a != b) paires.emplace_back(a, b);
    std::shuffle(paires.begin(), paires.end(), std::mt19937(7));
    for (auto [a, b] : paires) {
      const TypeTrajetSite t{Trajets->GetIdentValide(), a, b, TypeDuree(0.01)};
      if (!Trajets->CreerArticle(t)) std::abort();
    }
  }
  Owned<TXiSite> Sites{TXiSite::CreerTableIndexee()};
  Owned<TXiTrajetSite> Trajets{TXiTrajetSite::CreerTableIndexee(Sites.get())};
};

void BM_RelationsCreation100000Paires(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* t = new TTrajets;
    AEtat.ResumeTiming();
    t->Remplir(100000);
    t->Trajets->FIndexParSiteBEtSiteA->Nombre();  // the reversed index places its rows
    AEtat.PauseTiming();
    delete t;
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 100000);
}
BENCHMARK(BM_RelationsCreation100000Paires)->Unit(benchmark::kMillisecond)->Iterations(3);

TTrajets& Remplie() {
  static TTrajets* t = [] {
    auto* r = new TTrajets;
    r->Remplir(100000);
    return r;
  }();
  return *t;
}

void BM_RelationsCleComplete(benchmark::State& AEtat) {
  TTrajets& t = Remplie();
  uint32_t a = 1, b = 2, trouves = 0;
  for (auto _ : AEtat) {
    trouves += t.Trajets->NumeroArticleDeSiteAEtSiteB(a, b) != 0;
    a = a % cSites + 1;
    b = (b + 7) % cSites + 1;
  }
  benchmark::DoNotOptimize(trouves);
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_RelationsCleComplete);

// The other side of 20 rows: a site leaving to 20 others.
void BM_RelationsAutreCote20(benchmark::State& AEtat) {
  TTrajets t;
  for (uint32_t b = 2; b <= 21; ++b)
    if (!t.Trajets->CreerArticle(TypeTrajetSite{t.Trajets->GetIdentValide(), 1, b, TypeDuree(0.01)})) std::abort();
  for (auto _ : AEtat) benchmark::DoNotOptimize(t.Trajets->NumerosSiteBsDeSiteANumero(1));
}
BENCHMARK(BM_RelationsAutreCote20);

// A lookup by a scan of 100,000 rows (no index led by the field).
void BM_RelationsParcours100000(benchmark::State& AEtat) {
  TTrajets& t = Remplie();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(NumerosParParcours(t.Trajets.get(), Valeur(&TypeTrajetSite::NumeroSiteB, 5u)));
}
BENCHMARK(BM_RelationsParcours100000)->Unit(benchmark::kMillisecond);

// Whether a site that 100,000 rows refer to may go: the first referencing
// row found through the reference's index answers.
void BM_RelationsVerificationSuppression(benchmark::State& AEtat) {
  TTrajets t;
  Owned<TXiLienBench> liens(Create<TXiLienBench>(std::initializer_list<TXiClientServeur_*>{t.Sites.get()}));
  liens->InitialiserReferencement();
  for (uint32_t i = 0; i < 100000; ++i)
    if (!liens->CreerArticle(TypeLienBench{liens->GetIdentValide(), 1, i})) std::abort();
  for (auto _ : AEtat) benchmark::DoNotOptimize(t.Sites->ArticleEstReference(1));
}
BENCHMARK(BM_RelationsVerificationSuppression);

}  // namespace
