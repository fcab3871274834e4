#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/objects/ChaineCourte.h"
#include "core/tables/IndexXi.h"
#include "core/tables/TransactionsXi.h"
#include "core/tables/XiClientServeur.h"

using namespace kvo;

namespace {

struct TypeArticleBench {
  uint32_t Ident;
  TypeChaineCourte12 Nom;
  uint32_t NumeroClasse;
  uint32_t Reference;
};
KVO_RECORD(TypeArticleBench, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroClasse), KVO_FIELD(Reference))

// Unique idents (index 1), non-unique names (2) and classes (3).
class TXiBench : public TXiClientServeur<TypeArticleBench> {
  KVO_CLASS(TXiBench, TXiClientServeur<TypeArticleBench>)

 public:
  TXiBench() {
    FParNom = CreerIndex(false, {QStringLiteral("Nom")}, 2);
    FParClasse = CreerIndex(false, {QStringLiteral("NumeroClasse")}, 3);
  }
  TIndexComparaisonRTTI<TypeArticleBench>* FParNom;
  TIndexComparaisonRTTI<TypeArticleBench>* FParClasse;
};

// Surnames as a school has them: capitals, some accents and blanks.
QString NomAleatoire(std::mt19937& AAlea) {
  static const char* const syllabes[] = {"MAR", "TIN", "DU", "PONT", "BER", "NARD", "LE", "ROY", "GAR", "CIA",
                                         "FAU", "RE",  "MO", "REAU", "PE",  "TIT",  "RO", "BIN", "DE ", "LA "};
  QString s;
  const int n = 2 + int(AAlea() % 3);
  for (int i = 0; i < n; ++i) s += QString::fromLatin1(syllabes[AAlea() % 20]);
  if (AAlea() % 8 == 0) s[1] = QChar(0xC9);  // É
  return s.left(12);
}

std::vector<TypeArticleBench> Articles(int ANombre, bool AIdentsMelanges) {
  std::mt19937 alea(42);
  std::vector<TypeArticleBench> r(static_cast<std::size_t>(ANombre));
  std::vector<uint32_t> idents(static_cast<std::size_t>(ANombre));
  for (int i = 0; i < ANombre; ++i) idents[std::size_t(i)] = uint32_t(i + 1);
  if (AIdentsMelanges) std::shuffle(idents.begin(), idents.end(), alea);
  for (int i = 0; i < ANombre; ++i) {
    auto& a = r[std::size_t(i)];
    a.Ident = idents[std::size_t(i)];
    a.Nom = NomAleatoire(alea);
    a.NumeroClasse = alea() % 40;
  }
  return r;
}

Owned<TXiBench> TableRemplie(int ANombre) {
  Owned<TXiBench> t(Create<TXiBench>());
  for (const auto& a : Articles(ANombre, true)) t->CreerArticle(a);
  (void)t->FParNom->Nombre();
  (void)t->FParClasse->Nombre();
  return t;
}

}  // namespace

// 100k creations with a unique ident index and two non-unique field indexes,
// then the first read that places the pending articles. Arg: idents in
// creation order (0) or shuffled (1).
static void BM_Xi_Creer100k(benchmark::State& state) {
  const auto articles = Articles(100000, state.range(0) != 0);
  for (auto _ : state) {
    Owned<TXiBench> t(Create<TXiBench>());
    for (const auto& a : articles) t->CreerArticle(a);
    benchmark::DoNotOptimize(t->FParNom->Nombre() + t->FParClasse->Nombre());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Xi_Creer100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lookups by name in a 100k table (the short-string comparison is the hot spot).
static void BM_Xi_TrouverNumeroParNom(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  std::vector<TypeArticleBench> masques;
  for (uint32_t n = 1; n <= 100000; n += 97) masques.push_back(*t->Contenu(n));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t->FParNom->TrouverNumero(masques[i], 1));
    if (++i == masques.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TrouverNumeroParNom);

static void BM_Xi_TrouverNumeroParIdent(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  TypeArticleBench masque{};
  uint32_t ident = 1;
  for (auto _ : state) {
    masque.Ident = ident;
    benchmark::DoNotOptimize(t->IndexParIdent()->TrouverNumero(masque, 1));
    ident = ident % 100000 + 7919 % 100000;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TrouverNumeroParIdent);

// A full walk of a 100k index through the current article.
static void BM_Xi_Avancer100k(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  for (auto _ : state) {
    uint32_t n = 0;
    for (bool ok = t->AccederAuPremier(t->FParNom); ok; ok = t->Avancer(t->FParNom)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Xi_Avancer100k)->Unit(benchmark::kMillisecond);

// A base transaction over 150 tables that writes nothing: counters only.
static void BM_Xi_TransactionSansEcriture150Tables(benchmark::State& state) {
  std::vector<Owned<TXiBench>> tables;
  std::vector<TXi*> xi;
  for (int i = 0; i < 150; ++i) {
    tables.push_back(TableRemplie(10));
    xi.push_back(tables.back().get());
  }
  for (auto _ : state) {
    TypeTransactionBaseXi t = InitTransactionTables(xi, nullptr);
    CommitTransactionBaseXi(t);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TransactionSansEcriture150Tables);

// 10k modifications (a name index key each) in a level, then its rollback.
static void BM_Xi_Rollback10kModifications(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(20000);
  std::vector<TypeArticleBench> nouveaux = Articles(10000, false);
  for (auto _ : state) {
    t->InitTransaction();
    for (uint32_t n = 1; n <= 10000; ++n) {
      TypeArticleBench a = nouveaux[n - 1];
      a.Ident = t->Contenu(n)->Ident;
      t->ModifierArticle(n, a);
    }
    (void)t->FParNom->Nombre();
    t->Rollback();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Xi_Rollback10kModifications)->Unit(benchmark::kMillisecond);

// Is this class referenced? 100k pupils refer to 40 classes.
static void BM_Xi_ArticleEstReference(benchmark::State& state) {
  Owned<TXiBench> classes = TableRemplie(40);
  Owned<TXiBench> eleves = TableRemplie(100000);
  eleves->DeclarerReference(QStringLiteral("NumeroClasse"), classes.get(), true);
  uint32_t n = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(classes->ArticleEstReference(n));
    n = n % 40 + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_ArticleEstReference);

// One comparison of two names: the fast path against the collator.
static void BM_ChaineCourte_ComparaisonRapide(benchmark::State& state) {
  std::mt19937 alea(3);
  std::vector<TypeChaineCourte12> noms;
  for (int i = 0; i < 1024; ++i) noms.push_back(NomAleatoire(alea));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComparerChainesCourtesRapide(&noms[i], &noms[(i + 1) & 1023], 12));
    i = (i + 1) & 1023;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChaineCourte_ComparaisonRapide);

static void BM_ChaineCourte_ComparaisonCollation(benchmark::State& state) {
  std::mt19937 alea(3);
  std::vector<TypeChaineCourte12> noms;
  for (int i = 0; i < 1024; ++i) noms.push_back(NomAleatoire(alea));
  const TComparateur_ c = TComparerChaineCourte<12>::GetComparateur();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c(&noms[i], &noms[(i + 1) & 1023]));
    i = (i + 1) & 1023;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChaineCourte_ComparaisonCollation);
