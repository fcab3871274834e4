// The course marks a calculation sets between its steps, over a base of
// 20,000 courses (one in five a child course, every second one placed): the
// walk that clears the marks and keeps the places, the collection of the
// marked courses and their restoring.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "data/objects/BaseXiKVO.h"
#include "domain/facades/MarquesCours.h"

using namespace kvo;

namespace {

struct TBaseMarques {
  static constexpr uint32_t cCours = 20000;

  TBaseMarques() {
    for (uint32_t i = 0; i < cCours; ++i) {
      TypeCours c = B->FCours->NouvelArticle();
      c.Ident = B->FCours->GetIdentValide();
      c.Parente = i % 5 == 4 ? TypeParenteCours::CoursFils : TypeParenteCours::CoursSimple;
      c.Place = i % 2 ? i % 50 : 0;
      if (i % 3 == 0) c.Familles.Inclure(cMembreMarqueCours);
      if (!B->FCours->CreerArticle(c)) std::abort();
    }
  }
  // The base is the current one while a benchmark runs.
  struct TCourante {
    explicit TCourante(TBaseXiKVO* ABase) : FRang(RangBaseCourante()), FAvant(GBasesXiKVO[FRang]) {
      GBasesXiKVO[FRang] = ABase;
    }
    ~TCourante() { GBasesXiKVO[FRang] = FAvant; }
    uint32_t FRang;
    TBaseXiKVO* FAvant;
  };

  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
};

TBaseMarques& Base() {
  static TBaseMarques b;
  return b;
}

void BM_InitialiserMarquesCours(benchmark::State& AState) {
  TBaseMarques::TCourante courante(Base().B.get());
  for (auto _ : AState) InitialiserMarquesCours();
  AState.SetItemsProcessed(AState.iterations() * TBaseMarques::cCours);
}
BENCHMARK(BM_InitialiserMarquesCours)->Unit(benchmark::kMillisecond);

void BM_CoursMarquesPuisRestaurer(benchmark::State& AState) {
  TBaseMarques::TCourante courante(Base().B.get());
  EnsembleCardinal marques;
  for (auto _ : AState) {
    CoursMarques(marques);
    RestaurerMarquesCours(marques);
  }
  AState.SetItemsProcessed(AState.iterations() * TBaseMarques::cCours);
}
BENCHMARK(BM_CoursMarquesPuisRestaurer)->Unit(benchmark::kMillisecond);

}  // namespace
