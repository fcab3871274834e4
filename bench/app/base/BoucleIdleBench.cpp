// The main loop at rest and the cost of one idle pass.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include "app/base/ApplicationQt.h"
#include "app/base/ApplicationVarnholt.h"
#include "core/objects/ServicesApplication.h"

namespace kvo {
namespace {

void AssurerApplicationQt() {
  static int argc = 1;
  static char nom[] = "kvo_bench";
  static char* argv[] = {nom, nullptr};
  if (!QCoreApplication::instance()) new TApplicationQt(argc, argv);
}

class TServiceCompteur : public TServiceVarnholt {
  KVO_CLASS(TServiceCompteur, TServiceVarnholt)

 public:
  explicit TServiceCompteur(const QString& ANom) : TServiceVarnholt(ANom, nullptr) {}
  int64_t Passes = 0;

 protected:
  ~TServiceCompteur() override = default;
  void TraiterService(IPtr<IErreur>&) override { ++Passes; }
};

class TApplicationBench : public TApplicationVarnholt {
  KVO_CLASS(TApplicationBench, TApplicationVarnholt)

 protected:
  ~TApplicationBench() override = default;
};

// Idle passes of the main loop per second with an empty queue: each pass is
// a wake-up of the process, and a loop that sleeps makes almost none.
void BM_BoucleAuRepos(benchmark::State& AState) {
  AssurerApplicationQt();
  const int fenetreMs = int(AState.range(0));
  for (auto _ : AState) {
    Owned<TServiceCompteur> compteur(Create<TServiceCompteur>("compteur"));
    TServicesApplication::Ajouter(compteur.get(), TypeGenreService::S_Defaut, true, TypePriorite::PS_2);
    Owned<TApplicationBench> app(Create<TApplicationBench>());
    app->Initialize();
    QTimer::singleShot(fenetreMs, QCoreApplication::instance(), [&] { app->Terminate(); });
    app->Run();
    app->Finalize();
    AState.counters["reveils_par_s"] = double(compteur->Passes) * 1000.0 / fenetreMs;
  }
}
BENCHMARK(BM_BoucleAuRepos)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

// One idle pass over five active services.
void BM_PasseIdleCinqServices(benchmark::State& AState) {
  std::vector<Owned<TServiceCompteur>> services;
  for (int i = 0; i < 5; ++i) {
    services.emplace_back(Create<TServiceCompteur>(QString("s%1").arg(i)));
    TServicesApplication::Ajouter(services.back().get(), TypeGenreService::S_Defaut, true, TypePriorite(i % 3));
  }
  for (auto _ : AState) TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  benchmark::DoNotOptimize(services.front()->Passes);
}
BENCHMARK(BM_PasseIdleCinqServices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvo
