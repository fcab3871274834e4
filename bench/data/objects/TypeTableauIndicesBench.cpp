// The light arrays of article numbers as queries fill them: 10,000 values
// added one by one at their sorted place (ascending and shuffled), and two
// sorted arrays of 10,000 values merged (linear, under a millisecond).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/objects/TypeTableauIndices.h"

using namespace kvo;

namespace {

constexpr uint32_t cValeurs = 10000;

// Argument 0: ascending (numbers met in index order, the usual case, each
// value goes at the end); 1: shuffled (each insertion shifts half the array).
std::vector<uint32_t> Valeurs(bool AMelangees) {
  std::vector<uint32_t> v(cValeurs);
  for (uint32_t i = 0; i < cValeurs; ++i) v[i] = i * 3 + 1;
  if (AMelangees) std::shuffle(v.begin(), v.end(), std::mt19937(42));
  return v;
}

void BM_AjouterIndiceTrieUnique(benchmark::State& AEtat) {
  const std::vector<uint32_t> valeurs = Valeurs(AEtat.range(0) != 0);
  for (auto _ : AEtat) {
    TypeTableauIndices t;
    for (uint32_t v : valeurs) AjouterIndiceTrieUnique(v, t);
    benchmark::DoNotOptimize(t.Table());
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cValeurs);
}
BENCHMARK(BM_AjouterIndiceTrieUnique)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FusionnerTableauxIndicesTries(benchmark::State& AEtat) {
  // Interleaved values with a third in common: every step of the merge works.
  TypeTableauIndices source, destination;
  for (uint32_t i = 0; i < cValeurs; ++i) {
    AjouterIndiceEnFin(i * 3, source);
    AjouterIndiceEnFin(i * 3 + (i % 3 == 0 ? 0 : 1), destination);
  }
  for (auto _ : AEtat) {
    TypeTableauIndices d = destination;
    FusionnerTableauxIndicesTries(source, d);
    benchmark::DoNotOptimize(d.Table());
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 2 * cValeurs);
}
BENCHMARK(BM_FusionnerTableauxIndicesTries)->Unit(benchmark::kMicrosecond);

}  // namespace
