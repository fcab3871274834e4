#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/NetFichier.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;

namespace {

class TFormatterChargementBench : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterChargementBench, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x2B7C; }
};

class TListeChargementBench : public TListeNetFormatterClass {
  KVO_CLASS(TListeChargementBench, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterChargementBench::StaticClass();
    FNetFormattersClassLecture = {&TFormatterChargementBench::StaticClass()};
  }
};

constexpr int kUnites = 50, kTailleUnite = 1 << 20;

// A unit of 1 MB, read into memory like a table's articles.
class TDonneeChargementBench : public TCustomNetDonnee {
  KVO_CLASS(TDonneeChargementBench, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  QByteArray FOctets;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    FOctets = QByteArray(kTailleUnite, '\0');
    Supports<IBinaryFormatter>(AFormatter)->ReadBuffer(FOctets.data(), kTailleUnite);
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    static const QByteArray octets(kTailleUnite, 'k');
    Supports<IBinaryFormatter>(AFormatter)->WriteBuffer(octets.constData(), kTailleUnite);
  }
};

class TNetBaseChargementBench : public TNetBaseMonoFichier {
  KVO_CLASS_NET_BASE(TNetBaseChargementBench, TNetBaseMonoFichier)

 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  void DeclarerNetDonnees() override {
    inherited::DeclarerNetDonnees();
    for (int i = 0; i < kUnites; ++i)
      AttacherNetDonnee(GetSuffixe(), Create<TDonneeChargementBench>(this, QString("U%1").arg(i)));
  }
  void MemoriserBaseRecente() override {}

 protected:
  ~TNetBaseChargementBench() override = default;
};

TNetControleBase* CreerControleBench(TNetBase* ANetBase, TClass AFormatterClass) {
  return Create<TNetControleBase>(ANetBase, QStringLiteral(".kvo"), AFormatterClass);
}

TNetBase* CreerBaseBench() {
  TNetBase* base = Create<TNetBaseChargementBench>(0u, nullptr, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                                   &CreerControleBench, nullptr);
  base->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeChargementBench>()));
  return base;
}

// The opening of a ~50 MB base end to end: analysis, lock, whole read,
// after-load hooks; a new base object each time, freed after.
void BM_NetBase_LireBaseDepuisFichiers(benchmark::State& state) {
  IPtr<IInformationApplication> info(Create<kvotest::TInformationApplicationFactice>(kvotest::Version(16, 0, 3, 0)));
  kvotest::TEnregistrementExtension enregistrement(IInformationApplication::IID, info.get());
  QTemporaryDir dossier;
  const QString nom = dossier.filePath("a.kvo");
  {
    TNetBase* source = CreerBaseBench();
    source->SetVersion(kvotest::Version(16, 0, 3, 0), true);
    source->SetNomBase(nom);
    TNetFichier* f = source->NetFichier(0);
    IPtr<IErreur> e = f->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
    if (!e) f->Ecrire(nullptr, nullptr, e, false);
    source->Free();
    if (e) {
      state.SkipWithError("échec de l'écriture de la base");
      return;
    }
  }
  for (auto _ : state) {
    TNetBase* base = CreerBaseBench();
    try {
      if (base->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr)) state.SkipWithError("erreurs de lecture");
    } catch (const Exception&) {
      state.SkipWithError("échec de l'ouverture");
    }
    base->Free();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(kUnites) * kTailleUnite);
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  state.counters["ru_maxrss_ko"] = double(u.ru_maxrss);
}
BENCHMARK(BM_NetBase_LireBaseDepuisFichiers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
