#include <benchmark/benchmark.h>

#include "core/objects/ObjetInterfacable.h"

using namespace kvo;

namespace {
KVO_INTERFACE(IBench, IInterface, "{0B3E2C51-7A55-4F0E-9B0D-3C1E2F4A5B60}")
  virtual int Valeur() = 0;
};
class TBench : public TObjetInterfacable, public IBench {
  KVO_CLASS(TBench, TObjetInterfacable)
  KVO_IMPLEMENTS(IBench)
 public:
  TBench() : TObjetInterfacable(true) {}
  int Valeur() override { return 1; }
};
}  // namespace

static void BM_IPtrCopy(benchmark::State& state) {
  IPtr<IBench> source = Create<TBench>();
  for (auto _ : state) {
    IPtr<IBench> copie = source;
    benchmark::DoNotOptimize(copie.get());
  }
}
BENCHMARK(BM_IPtrCopy);

static void BM_AddRefRelease(benchmark::State& state) {
  IPtr<IBench> source = Create<TBench>();
  IBench* p = source.get();
  for (auto _ : state) {
    p->AddRef();
    benchmark::DoNotOptimize(p->Release());
  }
}
BENCHMARK(BM_AddRefRelease);

static void BM_Supports(benchmark::State& state) {
  IPtr<IBench> source = Create<TBench>();
  for (auto _ : state) benchmark::DoNotOptimize(Supports<IAvecConteneur>(source).get());
}
BENCHMARK(BM_Supports);
