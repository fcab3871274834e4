#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/containers/ArrayOfNumero.h"

using namespace kvo;

namespace {
std::vector<uint32_t> Aleatoires(std::size_t n, uint32_t graine) {
  std::mt19937 g(graine);
  std::vector<uint32_t> r(n);
  for (uint32_t& v : r) v = g();
  return r;
}
}  // namespace

// 100,000 random article numbers added one by one to an always-sorted array
// without duplicates (binary search, then insertion in place).
static void BM_ArrayOfNumero_AjoutTrie(benchmark::State& state) {
  const auto valeurs = Aleatoires(100000, 1);
  for (auto _ : state) {
    Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false, true));
    for (uint32_t v : valeurs) a->AjouterElement(v);
    benchmark::DoNotOptimize(a->GetNombreElements());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(valeurs.size()));
}
BENCHMARK(BM_ArrayOfNumero_AjoutTrie)->Unit(benchmark::kMillisecond);

// The same values in ascending order: every insertion goes at the end.
static void BM_ArrayOfNumero_AjoutTrieCroissant(benchmark::State& state) {
  auto valeurs = Aleatoires(100000, 2);
  std::sort(valeurs.begin(), valeurs.end());
  for (auto _ : state) {
    Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false, true));
    for (uint32_t v : valeurs) a->AjouterElement(v);
    benchmark::DoNotOptimize(a->GetNombreElements());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(valeurs.size()));
}
BENCHMARK(BM_ArrayOfNumero_AjoutTrieCroissant)->Unit(benchmark::kMillisecond);
