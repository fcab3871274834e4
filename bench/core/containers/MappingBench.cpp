#include <benchmark/benchmark.h>

#include "core/containers/MappingCardinalCardinal.h"

using namespace kvo;

namespace {
MappingCardinalCardinal Rempli(int32_t ANombre) {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  for (int32_t i = 0; i < ANombre; ++i) m.Affecter(uint32_t(i) * 7919u, uint32_t(i));
  return m;
}
}  // namespace

// A copy shares the four arrays: its cost does not grow with the size.
static void BM_Mapping_Copie(benchmark::State& state) {
  const MappingCardinalCardinal m = Rempli(int32_t(state.range(0)));
  for (auto _ : state) {
    MappingCardinalCardinal copie = m;
    benchmark::DoNotOptimize(copie);
  }
}
BENCHMARK(BM_Mapping_Copie)->Arg(100)->Arg(100000);

// The first write after a copy makes the arrays it touches private.
static void BM_Mapping_PremiereEcritureApresCopie(benchmark::State& state) {
  const MappingCardinalCardinal m = Rempli(int32_t(state.range(0)));
  for (auto _ : state) {
    MappingCardinalCardinal copie = m;
    copie.Affecter(7919u, 1);
    benchmark::DoNotOptimize(copie);
  }
}
BENCHMARK(BM_Mapping_PremiereEcritureApresCopie)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Writes to a mapping that is not shared copy nothing.
static void BM_Mapping_EcritureNonPartagee(benchmark::State& state) {
  MappingCardinalCardinal m = Rempli(100000);
  uint32_t v = 0;
  for (auto _ : state) {
    m.Affecter(7919u, ++v);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_Mapping_EcritureNonPartagee);
