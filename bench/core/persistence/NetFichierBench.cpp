#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/NetFichier.h"

using namespace kvo;

namespace {

class TFormatterBench : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterBench, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x1045; }
};

class TListeBench : public TListeNetFormatterClass {
  KVO_CLASS(TListeBench, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterBench::StaticClass();
    FNetFormattersClassLecture = {&TFormatterBench::StaticClass()};
  }
};

// One unit of ATaille bytes, written and read as one block.
class TDonneeBench : public TCustomNetDonnee {
  KVO_CLASS(TDonneeBench, TCustomNetDonnee)

 public:
  TDonneeBench(QString ANom, int32_t ATaille) : TCustomNetDonnee(nullptr, std::move(ANom)), FOctets(ATaille, 'k') {}
  QByteArray FOctets;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Supports<IBinaryFormatter>(AFormatter)->ReadBuffer(FOctets.data(), int32_t(FOctets.size()));
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Supports<IBinaryFormatter>(AFormatter)->WriteBuffer(FOctets.constData(), int32_t(FOctets.size()));
  }
};

// ~50 MB in 50 units, on a file of a temporary folder.
struct TBaseBench {
  static constexpr int kUnites = 50, kTailleUnite = 1 << 20;
  TBaseBench() {
    Fichier.reset(Create<TNetFichier>(nullptr, QStringLiteral(".kvo"), nullptr));
    Fichier->SetNomFichier(Dossier.filePath("bench.kvo"), true);
    Fichier->SetListeNetFormatterClass(Create<TListeBench>());
    for (int i = 0; i < kUnites; ++i) {
      Unites.emplace_back(Create<TDonneeBench>(QString("U%1").arg(i), kTailleUnite));
      Fichier->AjouterNetDonnee(Unites.back().get());
    }
    Fichier->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
    IPtr<IErreur> e;
    Fichier->Ecrire(nullptr, nullptr, e, true);
  }
  ~TBaseBench() { Fichier.reset(); }
  int64_t Octets() const { return int64_t(kUnites) * kTailleUnite; }
  QTemporaryDir Dossier;
  std::vector<Owned<TDonneeBench>> Unites;
  Owned<TNetFichier> Fichier;
};

void PicMemoire(benchmark::State& state) {
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  state.counters["ru_maxrss_ko"] = double(u.ru_maxrss);
}

// The whole save: image in memory, temporary file, fsync, rename, folder fsync.
void BM_NetFichier_Sauvegarde(benchmark::State& state) {
  TBaseBench b;
  for (auto _ : state) {
    IPtr<IErreur> e;
    b.Fichier->Ecrire(nullptr, nullptr, e, true);
  }
  state.SetBytesProcessed(state.iterations() * b.Octets());
  PicMemoire(state);
}
BENCHMARK(BM_NetFichier_Sauvegarde)->Unit(benchmark::kMillisecond)->UseRealTime();

// The image only (written into a formatter in memory): no file, no fsync.
void BM_NetFichier_ImageSansDisque(benchmark::State& state) {
  TBaseBench b;
  for (auto _ : state) {
    Owned<TMemoryStream> m(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
    IPtr<IErreur> e;
    b.Fichier->Ecrire(f.get(), nullptr, e, true);
  }
  state.SetBytesProcessed(state.iterations() * b.Octets());
  PicMemoire(state);
}
BENCHMARK(BM_NetFichier_ImageSansDisque)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost of the sync alone, on a file whose pages were just rewritten.
void BM_NetFichier_FlushSeul(benchmark::State& state) {
  TBaseBench b;
  Owned<TMemoryStream> image(Create<TMemoryStream>());
  image->SetSize(b.Octets());
  for (auto _ : state) {
    state.PauseTiming();
    b.Fichier->Fichier()->Stream()->SetPosition(0);
    image->SetPosition(0);
    b.Fichier->Fichier()->Stream()->CopyFrom(*image, image->Size());
    state.ResumeTiming();
    b.Fichier->Flush();
  }
  state.SetBytesProcessed(state.iterations() * b.Octets());
}
BENCHMARK(BM_NetFichier_FlushSeul)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NetFichier_Chargement(benchmark::State& state) {
  TBaseBench b;
  for (auto _ : state) {
    QStringList lues;
    IPtr<IErreur> e;
    b.Fichier->Lire(nullptr, lues, e, nullptr);
  }
  state.SetBytesProcessed(state.iterations() * b.Octets());
  PicMemoire(state);
}
BENCHMARK(BM_NetFichier_Chargement)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
