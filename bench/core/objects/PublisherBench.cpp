#include <benchmark/benchmark.h>

#include <vector>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Publisher.h"

using namespace kvo;

namespace {

struct TCompteur {
  int64_t Appels = 0;
  void Recevoir(TPublisher*, const QStringList&, void*) { ++Appels; }
};

class TPublisherBench : public TPublisherStd {
  KVO_CLASS(TPublisherBench, TPublisherStd)
 public:
  bool NotificationsInhibees() override { return false; }
};

}  // namespace

// A tree of 1,002 nodes (["API", "T<i>", "O<j>", "<k>"], 10 x 9 x 10 paths)
// with 100 callbacks spread over it, 4 of them on the notified chain.

static void BM_PublisherNotifier(benchmark::State& state) {
  Owned<TPublisherBench> p(Create<TPublisherBench>());
  std::vector<TCompteur> compteurs(100);
  std::vector<QStringList> chemins;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 9; ++j)
      for (int k = 0; k < 10; ++k)
        chemins.push_back({"API", "T" + QString::number(i), "O" + QString::number(j), QString::number(k)});
  for (std::size_t c = 0; c < 96; ++c) {
    // Spread over leaves and inner nodes of every depth.
    QStringList chemin = chemins[(c * 97) % chemins.size()];
    chemin = chemin.mid(0, qsizetype(1 + c % 4));
    p->Abonner(chemin, {&compteurs[c], &TCompteur::Recevoir});
  }
  const QStringList notifie{"API", "T3", "O4", "5"};
  for (int d = 0; d < 4; ++d) p->Abonner(notifie.mid(0, d + 1), {&compteurs[96 + d], &TCompteur::Recevoir});
  // The other leaves are kept in the tree by a switch-off (off the notified
  // chain, it silences nothing here).
  for (const QStringList& c : chemins)
    if (c != notifie) p->ActivationEvenement(c, false);
  for (auto _ : state) p->Notifier(notifie);
  int64_t total = 0;
  for (const auto& c : compteurs) total += c.Appels;
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_PublisherNotifier)->Unit(benchmark::kMicrosecond);

namespace {
KVO_INTERFACE(IBenchExtension, IInterface, "{7C0A2B1E-3D4F-4A5B-8C6D-7E8F9A0B1C2D}")
};
class TBenchExtension : public TObjetInterfacable, public IBenchExtension {
  KVO_CLASS(TBenchExtension, TObjetInterfacable)
  KVO_IMPLEMENTS(IBenchExtension)
 public:
  TBenchExtension() : TObjetInterfacable(true) {}
};
}  // namespace

static void BM_GetExtension(benchmark::State& state) {
  Owned<TDictionnaireExtensions> d(Create<TDictionnaireExtensions>());
  TGUID cherche{};
  for (uint32_t i = 0; i < 50; ++i) {
    TGUID g = IBenchExtension::IID;
    g.D1 += i;
    d->AjouterExtension(g, static_cast<IBenchExtension*>(Create<TBenchExtension>()));
    if (i == 25) cherche = g;
  }
  for (auto _ : state) {
    IPtr<IInterface> e = d->GetExtension(cherche);
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(BM_GetExtension);
