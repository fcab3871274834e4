// Costs of the text and stream services that sit under every list sort,
// message and base file.
#include <benchmark/benchmark.h>

#include "core/rtl/Format.h"
#include "core/rtl/Stream.h"
#include "core/rtl/Strings.h"

using namespace kvo;

namespace {

void BM_CollationNoms(benchmark::State& state) {
  const QString a = QStringLiteral("Dupont-Lefèvre Hélène");
  const QString b = QStringLiteral("Dupont Lefebvre Hélèna");
  for (auto _ : state) benchmark::DoNotOptimize(AnsiCompareText(a, b));
}
BENCHMARK(BM_CollationNoms);

void BM_CollationNomsSansTiret(benchmark::State& state) {
  const QString a = QStringLiteral("Durand Lefèvre Hélène");
  const QString b = QStringLiteral("Durand Lefebvre Hélèn");
  for (auto _ : state) benchmark::DoNotOptimize(AnsiCompareText(a, b));
}
BENCHMARK(BM_CollationNomsSansTiret);

void BM_FormatMessage(benchmark::State& state) {
  const QString fmt = QStringLiteral("%s : erreur %d à la ligne %5d");
  const QString fichier = QStringLiteral("Emploi du temps.kvo");
  for (auto _ : state) benchmark::DoNotOptimize(Format(fmt, {fichier, 42, 1234}));
}
BENCHMARK(BM_FormatMessage);

void BM_FloatToStr(benchmark::State& state) {
  double x = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FloatToStr(x, ReglagesInvariants()));
    x += 0.001;
  }
}
BENCHMARK(BM_FloatToStr);

// 10^6 values of mixed widths written then read back.
void BM_FluxMemoireLE(benchmark::State& state) {
  constexpr int kValeurs = 1000000;
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  int64_t octets = 0;
  for (auto _ : state) {
    m->Clear();
    for (int i = 0; i < kValeurs; i += 4) {
      EcrireLE<int32_t>(*m, i);
      EcrireLE<uint16_t>(*m, uint16_t(i));
      EcrireLE<double>(*m, i * 0.5);
      EcrireLE<uint8_t>(*m, uint8_t(i));
    }
    m->SetPosition(0);
    int64_t somme = 0;
    for (int i = 0; i < kValeurs; i += 4) {
      somme += LireLE<int32_t>(*m);
      somme += LireLE<uint16_t>(*m);
      somme += int64_t(LireLE<double>(*m));
      somme += LireLE<uint8_t>(*m);
    }
    benchmark::DoNotOptimize(somme);
    octets += 2 * m->Size();
  }
  state.SetBytesProcessed(octets);
}
BENCHMARK(BM_FluxMemoireLE)->Unit(benchmark::kMillisecond);

}  // namespace
