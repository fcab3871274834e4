// Saving a bag of 10,000 leaves as XML and reading it back: the developer
// options and print definitions go through this path at every start.
#include <benchmark/benchmark.h>

#include "core/objects/SauvegardeurXML.h"

using namespace kvo;

namespace {

// 100 nested bags of 100 leaves of mixed kinds.
Owned<TProprietes> Bag10000() {
  Owned<TProprietes> p(Create<TProprietes>());
  for (int g = 0; g < 100; ++g) {
    const QString groupe = QStringLiteral("Groupe%1.").arg(g);
    for (int i = 0; i < 100; ++i) {
      const QString nom = groupe + QStringLiteral("Option%1").arg(i);
      switch (i % 4) {
        case 0: p->Ajouter(nom, TypeValeurProp::DepuisInteger(g * 100 + i)); break;
        case 1: p->Ajouter(nom, TypeValeurProp::DepuisChaine(QStringLiteral("valeur n° %1").arg(i))); break;
        case 2: p->Ajouter(nom, TypeValeurProp::DepuisExtended(i / 7.0L)); break;
        default: p->Ajouter(nom, TypeValeurProp::DepuisBooleen(i % 2)); break;
      }
    }
  }
  return p;
}

void BM_ProprietesXMLEcrireLire10000(benchmark::State& AEtat) {
  Owned<TProprietes> p = Bag10000();
  Owned<TProprietes> relu(Create<TProprietes>());
  for (auto _ : AEtat) {
    TDocumentXML doc;
    TSauvegardeurXML::EcrireXML(p.get(), doc.CreerRacine(QStringLiteral("Options")));
    const QByteArray texte = doc.EnTexte();
    TSauvegardeurXML::LireXML(relu.get(), TDocumentXML::DepuisTexte(texte).Racine());
    benchmark::DoNotOptimize(relu->NbProprietes());
  }
}
BENCHMARK(BM_ProprietesXMLEcrireLire10000)->Unit(benchmark::kMillisecond);

}  // namespace
