#include <benchmark/benchmark.h>

#include "core/containers/AllocateurParBloc.h"

using namespace kvo;

// 10^6 Allouer/Liberer pairs, with 64 slots live so that the free list turns.
static void BM_AllocateurParBloc_AllouerLiberer(benchmark::State& state) {
  Owned<TAllocateurParBloc> a(Create<TAllocateurParBloc>(32, 10));
  void* vivants[64] = {};
  for (void*& v : vivants) v = a->Allouer();
  for (auto _ : state) {
    for (int i = 0; i < 1000000; ++i) {
      void*& v = vivants[i & 63];
      a->Liberer(v);
      v = a->Allouer();
    }
    benchmark::DoNotOptimize(vivants[0]);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AllocateurParBloc_AllouerLiberer)->Unit(benchmark::kMillisecond);
