#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/containers/AssociationCardinalCardinal.h"

using namespace kvo;

namespace {
std::vector<uint32_t> ClesAuHasard(std::size_t ANombre) {
  std::mt19937 alea(7);
  std::vector<uint32_t> v(ANombre);
  for (uint32_t& k : v) k = alea();
  return v;
}
}  // namespace

// 100,000 random keys inserted one by one (binary search, then a block move of
// the index entries).
static void BM_Association_Inserer100000(benchmark::State& state) {
  const std::vector<uint32_t> cles = ClesAuHasard(100000);
  const bool inverse = state.range(0) != 0;
  for (auto _ : state) {
    Owned<TAssociationCardinalCardinal> a(Create<TAssociationCardinalCardinal>(0u, inverse));
    for (uint32_t k : cles) a->SetValeur(k, k | 1);
    benchmark::DoNotOptimize(a->NombreCouples());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Association_Inserer100000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 10^6 lookups in an association of 100,000 keys, half of them absent.
static void BM_Association_Chercher1000000(benchmark::State& state) {
  const std::vector<uint32_t> cles = ClesAuHasard(200000);
  Owned<TAssociationCardinalCardinal> a(Create<TAssociationCardinalCardinal>(0u, false));
  for (std::size_t i = 0; i < 100000; ++i) a->SetValeur(cles[i], 1);
  for (auto _ : state) {
    uint32_t somme = 0;
    for (int i = 0; i < 1000000; ++i) somme += a->GetValeur(cles[std::size_t(i) % cles.size()]);
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Association_Chercher1000000)->Unit(benchmark::kMillisecond);
