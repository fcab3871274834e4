#include <benchmark/benchmark.h>

#include <random>

#include "core/containers/EnsembleCardinal.h"

using namespace kvo;

namespace {
std::vector<uint32_t> Aleatoires(std::size_t n, uint32_t graine) {
  std::mt19937 g(graine);
  std::vector<uint32_t> r(n);
  for (uint32_t& v : r) v = g();
  return r;
}
}  // namespace

// 100,000 random values added one by one (sorted insertion); per value.
static void BM_EnsembleCardinal_Add(benchmark::State& state) {
  const auto valeurs = Aleatoires(100000, 1);
  for (auto _ : state) {
    EnsembleCardinal e;
    for (uint32_t v : valeurs) e.Add(v);
    benchmark::DoNotOptimize(e.Count());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(valeurs.size()));
}
BENCHMARK(BM_EnsembleCardinal_Add)->Unit(benchmark::kMillisecond);

// Union of two 100,000-value sets.
static void BM_EnsembleCardinal_Union(benchmark::State& state) {
  EnsembleCardinal a, b;
  a.AddArray(Aleatoires(100000, 2));
  b.AddArray(Aleatoires(100000, 3));
  for (auto _ : state) {
    EnsembleCardinal c = a;
    benchmark::DoNotOptimize(c.Union(b));
  }
}
BENCHMARK(BM_EnsembleCardinal_Union)->Unit(benchmark::kMillisecond);
