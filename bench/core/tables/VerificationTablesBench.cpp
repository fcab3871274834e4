// How fast an idle verification gives control back to the user: an input
// event is queued, then an idle base verification runs; it must stop after
// the table it is walking. The figure is the time from the queued event to
// the return of the verification, for tables of a school's sizes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "app/base/ApplicationQt.h"
#include "core/objects/ChaineCourte.h"
#include "core/tables/VerificationTables.h"

using namespace kvo;

namespace {

void AssurerApplicationQt() {
  static int argc = 1;
  static char nom[] = "kvo_bench";
  static char* argv[] = {nom, nullptr};
  if (!QCoreApplication::instance()) new TApplicationQt(argc, argv);
}

struct TypeArticleVerif {
  uint32_t Ident;
  TypeChaineCourte12 Nom;
  uint32_t Reference;
};
KVO_RECORD(TypeArticleVerif, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Reference))

class TXiVerif : public TXiClientServeur<TypeArticleVerif> {
  KVO_CLASS(TXiVerif, TXiClientServeur<TypeArticleVerif>)
};
class TXiVerif2 : public TXiVerif {
  KVO_CLASS(TXiVerif2, TXiVerif)
};

class TBaseXiVerif : public TBaseXi {
  KVO_CLASS(TBaseXiVerif, TBaseXi)

 public:
  using TBaseXi::TBaseXi;

 protected:
  void InstancierTables() override {
    AjouterTable(Create<TXiVerif>());
    AjouterTable(Create<TXiVerif2>());
  }
};

// A cheap rule that reads every article and finds nothing.
class TRegleReference : public TVerificationArticle {
  KVO_CLASS(TRegleReference, TVerificationArticle)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>& AErreur) override {
    if (Article<TypeArticleVerif>().Reference == 0xFFFFFFFFu) GenerationErreurStandard("impossible", 0, AErreur);
  }
};

class TVerificateurBaseVerif : public TVerificateurBase {
  KVO_CLASS(TVerificateurBaseVerif, TVerificateurBase)

 public:
  using TVerificateurBase::TVerificateurBase;

 protected:
  void CreerVerificateursTables() override {
    for (TXiClientServeur_* t : FBaseXi->Tables()) {
      TVerificateurTable* v = Create<TVerificateurTable>(FBaseXi, true, t);
      v->AjouterVerificationArticle(Create<TRegleReference>());
      AjouterVerificateurTable(v);
    }
  }
};

void BM_VerificationRenduALaSaisie(benchmark::State& AState) {
  AssurerApplicationQt();
  const int articles = int(AState.range(0));
  Owned<TBaseXiVerif> base(Create<TBaseXiVerif>(0u));
  for (TXiClientServeur_* t : base->Tables())
    for (int i = 0; i < articles; ++i) {
      TypeArticleVerif a{};
      a.Nom = QStringLiteral("ART%1").arg(i);
      a.Ident = uint32_t(i + 1);
      a.Reference = uint32_t(i);
      t->CreerArticle_Untyped(&a);
    }
  if (base->TableDeRang(0)->NombreArticles() != uint32_t(articles)) {
    AState.SkipWithError("tables not filled");
    return;
  }
  Owned<TVerificateurBaseVerif> verif(Create<TVerificateurBaseVerif>(base.get()));
  Owned<TOptionsVerification> options(Create<TOptionsVerification>(
      TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage, TypeOptionVerification::OV_AvecTrace}, false));
  QObject recepteur;
  for (auto _ : AState) {
    QCoreApplication::postEvent(&recepteur, new QEvent(QEvent::KeyPress));
    IPtr<IErreur> erreur;
    verif->Verifier(options.get(), erreur);
    AState.PauseTiming();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    AState.ResumeTiming();
  }
  AState.SetLabel("one table walked, then control back");
}
BENCHMARK(BM_VerificationRenduALaSaisie)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The check made after each table alone.
void BM_MessagesEnAttente(benchmark::State& AState) {
  AssurerApplicationQt();
  QCoreApplication::processEvents();
  for (auto _ : AState) benchmark::DoNotOptimize(MessagesEnAttente());
}
BENCHMARK(BM_MessagesEnAttente);

}  // namespace
