#include <benchmark/benchmark.h>

#include "app/services/ProxyAutoServiceInvocable.h"
#include "tests/app/services/ServiceEssai.h"

using namespace kvo;
using namespace kvotest;

namespace {

// An interface of 150 methods of three parameters each.
#define KVO_BANC_METHODE(M, N) \
  M(int32_t, Methode##N, 0, (val, int32_t, A), (const, QString, B), (out, TCardinalDynArray, C))
#define KVO_BANC_DIX(M, D)                                                                              \
  KVO_BANC_METHODE(M, D##0) KVO_BANC_METHODE(M, D##1) KVO_BANC_METHODE(M, D##2) KVO_BANC_METHODE(M, D##3) \
  KVO_BANC_METHODE(M, D##4) KVO_BANC_METHODE(M, D##5) KVO_BANC_METHODE(M, D##6) KVO_BANC_METHODE(M, D##7) \
  KVO_BANC_METHODE(M, D##8) KVO_BANC_METHODE(M, D##9)
#define IServiceBanc_METHODES(M)                                                                          \
  KVO_BANC_DIX(M, 0) KVO_BANC_DIX(M, 1) KVO_BANC_DIX(M, 2) KVO_BANC_DIX(M, 3) KVO_BANC_DIX(M, 4)            \
  KVO_BANC_DIX(M, 5) KVO_BANC_DIX(M, 6) KVO_BANC_DIX(M, 7) KVO_BANC_DIX(M, 8) KVO_BANC_DIX(M, 9)            \
  KVO_BANC_DIX(M, 10) KVO_BANC_DIX(M, 11) KVO_BANC_DIX(M, 12) KVO_BANC_DIX(M, 13) KVO_BANC_DIX(M, 14)
KVO_SERVICE(IServiceBanc, IInvokable, "{3D0B6C1A-7E52-4F19-8B3E-0A6C2D9E4F71}")

void Initialiser() {
  static const bool fait = [] {
    InitialiserModule_SerialisateursParametres();
    InitialiserModule_ProxyGeneriqueServiceInvocable();
    InitialiserModule_ProxyAutoServiceInvocable();
    return true;
  }();
  (void)fait;
}

// The lookup of a registered service by its GUID, then the cast to its interface.
void BM_RechercheEtConversionService(benchmark::State& state) {
  Initialiser();
  TBoucleEssai b;
  for (auto _ : state) {
    IPtr<IInterface> s;
    b.FListe->GetService(IServiceEssai::IID, s);
    IPtr<IServiceEssai> i = As<IServiceEssai>(s);
    benchmark::DoNotOptimize(i.get());
  }
}
BENCHMARK(BM_RechercheEtConversionService);

// A loopback call carrying 10,000 Cardinals in and the same back.
void BM_AppelBoucleTableau10000(benchmark::State& state) {
  Initialiser();
  TBoucleEssai b;
  TCardinalDynArray entree(10000), sortie;
  for (uint32_t i = 0; i < entree.size(); ++i) entree[i] = i * 7;
  for (auto _ : state) {
    b.FDistant->Echo(entree, sortie);
    benchmark::DoNotOptimize(sortie.data());
  }
  if (sortie != entree) state.SkipWithError("réponse différente");
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(entree.size()));
}
BENCHMARK(BM_AppelBoucleTableau10000)->Unit(benchmark::kMicrosecond);

// The descriptors of a 150-method interface, its stub and its proxy.
void BM_DescripteursInterface150Methodes(benchmark::State& state) {
  Initialiser();
  for (auto _ : state) {
    IPtr<IProxyServiceInvocable> p(TProxyAutoServiceInvocable::Creer<IServiceBanc>());
    benchmark::DoNotOptimize(p.get());
  }
}
BENCHMARK(BM_DescripteursInterface150Methodes)->Unit(benchmark::kMicrosecond);

}  // namespace
