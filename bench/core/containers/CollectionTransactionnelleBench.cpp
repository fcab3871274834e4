#include <benchmark/benchmark.h>

#include "core/containers/CollectionTransactionnelle.h"

using namespace kvo;

// 10^6 journalled appends, then one rollback.
static void BM_CollectionTransactionnelle_AppendsRollback(benchmark::State& state) {
  Owned<TListe_Transactionnelle<uint32_t>> l(Create<TListe_Transactionnelle<uint32_t>>());
  for (auto _ : state) {
    l->InitTrans();
    for (uint32_t i = 0; i < 1000000; ++i) l->Append(i);
    l->Rollback();
    benchmark::DoNotOptimize(l->Count());
  }
}
BENCHMARK(BM_CollectionTransactionnelle_AppendsRollback)->Unit(benchmark::kMillisecond);

// Clear of a collection of N items inside a transaction, then the rollback
// that gives them back: one saved block, whatever N (the time must not grow
// with N).
static void BM_CollectionTransactionnelle_ClearEnTransaction(benchmark::State& state) {
  const auto n = uint32_t(state.range(0));
  Owned<TListe_Transactionnelle<uint32_t>> l(Create<TListe_Transactionnelle<uint32_t>>());
  for (uint32_t i = 0; i < n; ++i) l->Append(i);
  for (auto _ : state) {
    l->InitTrans();
    l->Clear();
    l->Rollback();  // restores the saved block: also independent of N
  }
}
BENCHMARK(BM_CollectionTransactionnelle_ClearEnTransaction)->Arg(1000)->Arg(1000000);
