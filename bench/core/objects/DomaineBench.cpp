#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/objects/Domaine.h"

using namespace kvo;

namespace {
// 1024 random domains, so that the loop reads memory as the placement engine does.
std::vector<TypeDomaine> DomainesAuHasard() {
  std::mt19937_64 alea(42);
  std::vector<TypeDomaine> v(1024);
  for (TypeDomaine& d : v) d = TypeDomaine::DepuisSemaines(alea());
  return v;
}
}  // namespace

static void BM_Domaine_Intersection(benchmark::State& state) {
  const std::vector<TypeDomaine> d = DomainesAuHasard();
  std::size_t i = 0;
  for (auto _ : state) {
    TypeDomaine r = d[i & 1023] * d[(i + 1) & 1023];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Intersection);

static void BM_Domaine_Compter(benchmark::State& state) {
  const std::vector<TypeDomaine> d = DomainesAuHasard();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d[i & 1023].Compter());
    ++i;
  }
}
BENCHMARK(BM_Domaine_Compter);

// The engine's usual question: how many weeks do two domains share.
static void BM_Domaine_CompterIntersection(benchmark::State& state) {
  const std::vector<TypeDomaine> d = DomainesAuHasard();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize((d[i & 1023] * d[(i + 7) & 1023]).Compter());
    ++i;
  }
}
BENCHMARK(BM_Domaine_CompterIntersection);
