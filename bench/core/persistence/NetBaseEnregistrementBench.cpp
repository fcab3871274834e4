#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/NetDonnee.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;

namespace {

class TFormatterEnregistrementBench : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterEnregistrementBench, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x2B7B; }
};

class TListeEnregistrementBench : public TListeNetFormatterClass {
  KVO_CLASS(TListeEnregistrementBench, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterEnregistrementBench::StaticClass();
    FNetFormattersClassLecture = {&TFormatterEnregistrementBench::StaticClass()};
  }
};

constexpr int kUnites = 50, kTailleUnite = 1 << 20;

// The bytes of every unit: shared, as the in-memory tables are between a base
// and the working copy of a save-as.
const QByteArray& Contenu() {
  static const QByteArray octets(kTailleUnite, 'k');
  return octets;
}

class TDonneeEnregistrementBench : public TCustomNetDonnee {
  KVO_CLASS(TDonneeEnregistrementBench, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    QByteArray lus(kTailleUnite, '\0');
    Supports<IBinaryFormatter>(AFormatter)->ReadBuffer(lus.data(), kTailleUnite);
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Supports<IBinaryFormatter>(AFormatter)->WriteBuffer(Contenu().constData(), kTailleUnite);
  }
};

class TNetBaseEnregistrementBench : public TNetBaseMonoFichier {
  KVO_CLASS_NET_BASE(TNetBaseEnregistrementBench, TNetBaseMonoFichier)

 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  void DeclarerNetDonnees() override {
    inherited::DeclarerNetDonnees();
    for (int i = 0; i < kUnites; ++i)
      AttacherNetDonnee(GetSuffixe(), Create<TDonneeEnregistrementBench>(this, QString("U%1").arg(i)));
  }
  void MemoriserBaseRecente() override {}

 protected:
  ~TNetBaseEnregistrementBench() override = default;
};

TNetControleBase* CreerControleBench(TNetBase* ANetBase, TClass AFormatterClass) {
  return Create<TNetControleBase>(ANetBase, QStringLiteral(".kvo"), AFormatterClass);
}

void PicMemoire(benchmark::State& state) {
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  state.counters["ru_maxrss_ko"] = double(u.ru_maxrss);
}

// A save-as of a ~50 MB base, alternating between two names: working copy,
// locking of the target, hand-over of the open files, whole write.
void BM_NetBase_EnregistrerSous(benchmark::State& state) {
  IPtr<IInformationApplication> info(Create<kvotest::TInformationApplicationFactice>(kvotest::Version(16, 0, 3, 0)));
  kvotest::TEnregistrementExtension enregistrement(IInformationApplication::IID, info.get());
  QTemporaryDir dossier;
  TNetBase* base = Create<TNetBaseEnregistrementBench>(0u, nullptr, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                                       &CreerControleBench, nullptr);
  base->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeEnregistrementBench>()));
  base->CreerBaseAvecFichiers(dossier.filePath("a.kvo"), {}, nullptr, nullptr, 0, 0, nullptr);
  const QString noms[2] = {dossier.filePath("b.kvo"), dossier.filePath("a.kvo")};
  int n = 0;
  for (auto _ : state) {
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixImpose(noms[n++ % 2], false);
    IPtr<IErreur> e;
    base->EnregistrerSous({}, nullptr, e, nullptr, &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0, 0);
    if (e) state.SkipWithError("échec de l'enregistrement");
  }
  state.SetBytesProcessed(state.iterations() * int64_t(kUnites) * kTailleUnite);
  PicMemoire(state);
  base->Free();
}
BENCHMARK(BM_NetBase_EnregistrerSous)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
