#include <benchmark/benchmark.h>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Resultat.h"

using namespace kvo;

// 10^6 mixed values written then read back in memory.
static void BM_BinaryFormatter_EcritureLecture(benchmark::State& state) {
  constexpr int kValeurs = 1'000'000;
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, false));
  const QString texte = QStringLiteral("Mathématiques");
  int64_t octets = 0;
  for (auto _ : state) {
    flux->Clear();
    for (int i = 0; i < kValeurs / 4; ++i) {
      f->WriteLongInt(i);
      f->WriteDouble(i * 0.5);
      f->WriteBool((i & 1) != 0);
      f->WriteString(texte);
    }
    flux->SetPosition(0);
    int32_t n;
    double d;
    bool b;
    QString s;
    for (int i = 0; i < kValeurs / 4; ++i) {
      f->ReadLongInt(n);
      f->ReadDouble(d);
      f->ReadBool(b);
      f->ReadString(s);
    }
    benchmark::DoNotOptimize(n + d + b + s.size());
    octets += 2 * flux->Size();
  }
  state.SetBytesProcessed(octets);
}
BENCHMARK(BM_BinaryFormatter_EcritureLecture)->Unit(benchmark::kMillisecond);

// 10^5 errors serialised as whole objects.
static void BM_Serialisation_TErreur(benchmark::State& state) {
  constexpr int kObjets = 100'000;
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  IPtr<IErreur> e = TErreur::Creer(QStringLiteral("Salle déjà occupée"));
  for (auto _ : state) {
    flux->Clear();
    for (int i = 0; i < kObjets; ++i) f->SerialiserInterface(e.get(), TFSComplet::Instance());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kObjets);
}
BENCHMARK(BM_Serialisation_TErreur)->Unit(benchmark::kMillisecond);
