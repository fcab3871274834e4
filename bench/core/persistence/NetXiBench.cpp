#include <benchmark/benchmark.h>

#include <memory>

#include "core/persistence/NetXi.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

constexpr int kArticles = 100000;

// A stored table of kArticles articles with distinct names.
std::unique_ptr<TBaseStockee> BaseRemplie() {
  auto b = std::make_unique<TBaseStockee>(false);
  for (int i = 0; i < kArticles; ++i) benchmark::DoNotOptimize(b->Table()->CreerCS(Article(QStringLiteral("N%1").arg(i), uint32_t(i % 40))));
  return b;
}

QByteArray Image(TCustomNetDonnee* ADonnee) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  ADonnee->SerialiserTout(f.get(), TFSComplet::Instance());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

// The DATA content of the table: counter, count, each article behind its marker.
void BM_NetXi_EcritureImage(benchmark::State& state) {
  auto b = BaseRemplie();
  int64_t octets = 0;
  for (auto _ : state) {
    QByteArray image = Image(b->FNetXi);
    octets = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(state.iterations() * octets);
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_NetXi_EcritureImage)->Unit(benchmark::kMillisecond);

// Reading the same image back into an empty base (its indexes included).
void BM_NetXi_LectureImage(benchmark::State& state) {
  const QByteArray image = Image(BaseRemplie()->FNetXi);
  for (auto _ : state) {
    state.PauseTiming();
    auto cible = std::make_unique<TBaseStockee>(false);
    Owned<TMemoryStream> m(Create<TMemoryStream>());
    m->WriteBuffer(image.constData(), image.size());
    m->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get(), false, false));
    state.ResumeTiming();
    cible->FNetXi->DeserialiserTout(f.get(), TFSComplet::Instance());
    state.PauseTiming();
    if (cible->Table()->NombreArticles() != uint32_t(kArticles)) state.SkipWithError("articles manquants");
    cible.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * image.size());
  state.SetItemsProcessed(state.iterations() * kArticles);
}
BENCHMARK(BM_NetXi_LectureImage)->Unit(benchmark::kMillisecond);

}  // namespace
