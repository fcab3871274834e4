// The database object of the current base, read by nearly every operation
// (two plain reads, over 10^8 a second), and a timetable database object of
// empty tables built and freed, as opening a base does.
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"

using namespace kvo;

namespace {

void BM_BaseXiCourante(benchmark::State& AEtat) {
  TBaseXiKVO* base = Create<TBaseXiKVO>(1u);
  GBasesXiKVO[1] = base;
  const uint32_t rangAvant = RangBaseCourante();
  SetRangBaseCourante(1);
  for (auto _ : AEtat) {
    TBaseXiKVO* b = BaseXiCourante();
    benchmark::DoNotOptimize(b);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
  SetRangBaseCourante(rangAvant);
  GBasesXiKVO[1] = nullptr;
  base->Free();
}
BENCHMARK(BM_BaseXiCourante);

void BM_CreerBaseXiKVO(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBaseXiKVO* base = Create<TBaseXiKVO>(0u);
    benchmark::DoNotOptimize(base);
    base->Free();
  }
}
BENCHMARK(BM_CreerBaseXiKVO)->Unit(benchmark::kMillisecond);

}  // namespace
