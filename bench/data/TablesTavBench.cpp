// The shared tables' typed family: reads of a 300-byte record, creations
// under a unique short-string index, keyed lookups and index walks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

using namespace kvo;

namespace {

// 304 bytes, no managed field: copied as bytes.
struct TypeFicheBench {
  uint32_t Ident;
  Type_ChaineCourte100 Nom;
  Type_ChaineCourte40 Ville;
  uint32_t Valeurs[4];
};
static_assert(sizeof(TypeFicheBench) == 304);
KVO_ARTICLE(BenchTav, TypeFicheBench, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Ville))

// About 300 bytes with two strings: copied field by field.
struct TypeFicheChaineBench {
  uint32_t Ident;
  QString Nom;
  QString Ville;
  uint8_t Octets[276];
};
KVO_ARTICLE(BenchTav, TypeFicheChaineBench, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Ville))

class TXiFicheBench : public TXiClientServeur<TypeFicheBench> {
  KVO_CLASS(TXiFicheBench, TXiClientServeur<TypeFicheBench>)

 public:
  TXiFicheBench() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }
  TIndexComparaison<TypeFicheBench>* FIndexParNom;
};

class TXiFicheChaineBench : public TXiClientServeur<TypeFicheChaineBench> {
  KVO_CLASS(TXiFicheChaineBench, TXiClientServeur<TypeFicheChaineBench>)
};

// Distinct names in a shuffled order.
std::vector<QString> Noms(int ANombre) {
  std::vector<QString> r;
  r.reserve(std::size_t(ANombre));
  for (int i = 0; i < ANombre; ++i) r.push_back(QStringLiteral("DUPONT %1 Élève").arg(i, 6, 10, QLatin1Char('0')));
  std::mt19937 alea(7);
  std::shuffle(r.begin(), r.end(), alea);
  return r;
}

Owned<TXiFicheBench> TableRemplie(int ANombre) {
  Owned<TXiFicheBench> t(Create<TXiFicheBench>());
  uint32_t ident = 0;
  for (const QString& n : Noms(ANombre)) {
    TypeFicheBench f{};
    f.Ident = ++ident;
    f.Nom = n;
    benchmark::DoNotOptimize(t->CreerArticle(f));
  }
  return t;
}

void BM_TavGetSansChaines(benchmark::State& AEtat) {
  Owned<TXiFicheBench> t = TableRemplie(1000);
  uint32_t n = 0;
  for (auto _ : AEtat) {
    n = n % 1000 + 1;
    TypeFicheBench f = t->Get(n);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_TavGetSansChaines);

void BM_TavTryGetSansChaines(benchmark::State& AEtat) {
  Owned<TXiFicheBench> t = TableRemplie(1000);
  uint32_t n = 0;
  TypeFicheBench f;
  for (auto _ : AEtat) {
    n = n % 1000 + 1;
    benchmark::DoNotOptimize(t->TryGet(n, f));
  }
}
BENCHMARK(BM_TavTryGetSansChaines);

void BM_TavGetAvecChaines(benchmark::State& AEtat) {
  Owned<TXiFicheChaineBench> t(Create<TXiFicheChaineBench>());
  for (uint32_t i = 1; i <= 1000; ++i)
    benchmark::DoNotOptimize(t->CreerArticle(TypeFicheChaineBench{i, QStringLiteral("Nom %1").arg(i), QStringLiteral("Lyon"), {}}));
  uint32_t n = 0;
  for (auto _ : AEtat) {
    n = n % 1000 + 1;
    TypeFicheChaineBench f = t->Get(n);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_TavGetAvecChaines);

void BM_TavTryGetAvecChaines(benchmark::State& AEtat) {
  Owned<TXiFicheChaineBench> t(Create<TXiFicheChaineBench>());
  for (uint32_t i = 1; i <= 1000; ++i)
    benchmark::DoNotOptimize(t->CreerArticle(TypeFicheChaineBench{i, QStringLiteral("Nom %1").arg(i), QStringLiteral("Lyon"), {}}));
  uint32_t n = 0;
  TypeFicheChaineBench f;
  for (auto _ : AEtat) {
    n = n % 1000 + 1;
    benchmark::DoNotOptimize(t->TryGet(n, f));
  }
}
BENCHMARK(BM_TavTryGetAvecChaines);

// 100,000 creations, unique name index (target below 5 µs per article).
void BM_TavCreation100000IndexUnique(benchmark::State& AEtat) {
  const std::vector<QString> noms = Noms(100000);
  for (auto _ : AEtat) {
    Owned<TXiFicheBench> t(Create<TXiFicheBench>());
    uint32_t ident = 0;
    for (const QString& n : noms) {
      TypeFicheBench f{};
      f.Ident = ++ident;
      f.Nom = n;
      benchmark::DoNotOptimize(t->CreerArticle(f));
    }
    AEtat.PauseTiming();
    t.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 100000);
}
BENCHMARK(BM_TavCreation100000IndexUnique)->Unit(benchmark::kMillisecond);

void BM_TavTrouverNumeroParNom(benchmark::State& AEtat) {
  Owned<TXiFicheBench> t = TableRemplie(100000);
  const std::vector<QString> noms = Noms(100000);
  std::size_t i = 0;
  TypeFicheBench m{};
  for (auto _ : AEtat) {
    m.Nom = noms[i++ % noms.size()];
    benchmark::DoNotOptimize(t->FIndexParNom->TrouverNumero(m));
  }
}
BENCHMARK(BM_TavTrouverNumeroParNom);

// A whole walk of the name index from its first key, records read in place.
void BM_TavParcoursInitSearch100000(benchmark::State& AEtat) {
  Owned<TXiFicheBench> t = TableRemplie(100000);
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (TypeIter<TypeFicheBench> it = t->FIndexParNom->InitSearch(TypeFicheBench{}); it.Suivant();)
      somme += it.FArticle.Contenu().Nom.FLongueur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 100000);
}
BENCHMARK(BM_TavParcoursInitSearch100000)->Unit(benchmark::kMillisecond);

}  // namespace
