#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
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

// --- SQLite twins ---
// Each measured workload also runs on SQLite in memory (one transaction,
// prepared statements): rows of an integer ident with a unique index, a name
// with a case-insensitive index, a class number with an index. The twin's row
// shows its time per element and how many times slower it is than the table
// engine's row run just before it (counter "xi_plus_rapide").

class TSqlite {
 public:
  TSqlite() {
    if (sqlite3_open(":memory:", &FBase) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  }
  ~TSqlite() {
    for (sqlite3_stmt* s : FRequetes) sqlite3_finalize(s);
    sqlite3_close(FBase);
  }
  TSqlite(const TSqlite&) = delete;
  TSqlite& operator=(const TSqlite&) = delete;

  void Executer(const std::string& ASql) {
    char* erreur = nullptr;
    if (sqlite3_exec(FBase, ASql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
      std::string m = erreur ? erreur : "sqlite3_exec";
      sqlite3_free(erreur);
      throw std::runtime_error(m);
    }
  }
  sqlite3_stmt* Preparer(const std::string& ASql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(FBase, ASql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(FBase));
    FRequetes.push_back(s);
    return s;
  }
  static void Terminer(sqlite3_stmt* AReq) {
    while (sqlite3_step(AReq) == SQLITE_ROW) {
    }
    sqlite3_reset(AReq);
  }

 private:
  sqlite3* FBase = nullptr;
  std::vector<sqlite3_stmt*> FRequetes;
};

void CreerTableSqlite(TSqlite& ABase, const std::string& ANom) {
  ABase.Executer("CREATE TABLE " + ANom + "(ident INTEGER NOT NULL, nom TEXT NOT NULL, classe INTEGER NOT NULL, reference INTEGER NOT NULL)");
  ABase.Executer("CREATE UNIQUE INDEX " + ANom + "_ident ON " + ANom + "(ident)");
  ABase.Executer("CREATE INDEX " + ANom + "_nom ON " + ANom + "(nom COLLATE NOCASE)");
  ABase.Executer("CREATE INDEX " + ANom + "_classe ON " + ANom + "(classe)");
}

struct TLigneSqlite {
  uint32_t Ident;
  std::string Nom;
  uint32_t Classe;
};

std::vector<TLigneSqlite> LignesSqlite(const std::vector<TypeArticleBench>& AArticles) {
  std::vector<TLigneSqlite> r;
  r.reserve(AArticles.size());
  for (const auto& a : AArticles) r.push_back({a.Ident, QString(a.Nom).toStdString(), a.NumeroClasse});
  return r;
}

void InsererSqlite(TSqlite& ABase, const std::string& ATable, const std::vector<TLigneSqlite>& ALignes) {
  sqlite3_stmt* ins = ABase.Preparer("INSERT INTO " + ATable + "(ident, nom, classe, reference) VALUES (?1, ?2, ?3, 0)");
  ABase.Executer("BEGIN");
  for (const auto& l : ALignes) {
    sqlite3_bind_int64(ins, 1, l.Ident);
    sqlite3_bind_text(ins, 2, l.Nom.data(), int(l.Nom.size()), SQLITE_STATIC);
    sqlite3_bind_int64(ins, 3, l.Classe);
    TSqlite::Terminer(ins);
  }
  ABase.Executer("COMMIT");
}

// Time per element of the engine's rows, by workload, to print the ratio:
// that of the run with the most iterations, the one the report shows (the
// short runs that size it are mostly cold caches).
struct TTempsXi {
  int64_t FIterations = 0;
  double FNs = 0;
};
std::map<std::string, TTempsXi>& TempsXi() {
  static std::map<std::string, TTempsXi> t;
  return t;
}

// Measures the processor time of the benchmark loop's thread per element:
// on a shared machine the wall time also counts the other programs.
class TChrono {
 public:
  TChrono() : FDebut(Maintenant()) {}
  double NsParElement(const benchmark::State& AState, int64_t AElementsParIteration) const {
    return double(Maintenant() - FDebut) / double(std::max<int64_t>(1, int64_t(AState.iterations()) * AElementsParIteration));
  }

 private:
  static int64_t Maintenant() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
  }
  int64_t FDebut;
};

void NoterXi(benchmark::State& AState, const std::string& ACle, const TChrono& AChrono, int64_t AElements) {
  const double ns = AChrono.NsParElement(AState, AElements);
  TTempsXi& t = TempsXi()[ACle];
  if (int64_t(AState.iterations()) >= t.FIterations) t = {int64_t(AState.iterations()), ns};
  AState.counters["ns_elem"] = ns;
}

void NoterSqlite(benchmark::State& AState, const std::string& ACle, const TChrono& AChrono, int64_t AElements) {
  const double ns = AChrono.NsParElement(AState, AElements);
  AState.counters["ns_elem"] = ns;
  const double xi = TempsXi()[ACle].FNs;
  if (xi > 0) AState.counters["xi_plus_rapide"] = ns / xi;
}

Owned<TXiBench> TableRemplie(int ANombre) {
  Owned<TXiBench> t(Create<TXiBench>());
  for (const auto& a : Articles(ANombre, true)) benchmark::DoNotOptimize(t->CreerArticle(a));
  (void)t->IndexParIdent()->Nombre();
  (void)t->FParNom->Nombre();
  (void)t->FParClasse->Nombre();
  return t;
}

}  // namespace

// 100k creations with a unique ident index and two non-unique field indexes,
// then the first read of each index, which places its pending articles.
// Arg: idents in creation order (0) or shuffled (1).
static void BM_Xi_Creer100k(benchmark::State& state) {
  const auto articles = Articles(100000, state.range(0) != 0);
  TChrono chrono;
  for (auto _ : state) {
    Owned<TXiBench> t(Create<TXiBench>());
    for (const auto& a : articles) benchmark::DoNotOptimize(t->CreerArticle(a));
    benchmark::DoNotOptimize(t->IndexParIdent()->Nombre() + t->FParNom->Nombre() + t->FParClasse->Nombre());
  }
  NoterXi(state, "creer100k/" + std::to_string(state.range(0)), chrono, 100000);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Xi_Creer100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_Sqlite_Creer100k(benchmark::State& state) {
  const auto lignes = LignesSqlite(Articles(100000, state.range(0) != 0));
  TChrono chrono;
  for (auto _ : state) {
    TSqlite base;
    CreerTableSqlite(base, "t");
    InsererSqlite(base, "t", lignes);
  }
  NoterSqlite(state, "creer100k/" + std::to_string(state.range(0)), chrono, 100000);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Sqlite_Creer100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shuffled idents at three sizes: the time per article should hardly grow.
static void BM_Xi_CreerMelanges(benchmark::State& state) {
  const int nombre = int(state.range(0));
  const auto articles = Articles(nombre, true);
  // One table of the size built and freed first: every size is measured on
  // memory the program already holds (a million articles run one iteration).
  (void)TableRemplie(nombre);
  TChrono chrono;
  for (auto _ : state) {
    Owned<TXiBench> t(Create<TXiBench>());
    for (const auto& a : articles) (void)t->CreerArticle(a);
    benchmark::DoNotOptimize(t->IndexParIdent()->Nombre() + t->FParNom->Nombre() + t->FParClasse->Nombre());
  }
  NoterXi(state, "creerMelanges/" + std::to_string(nombre), chrono, nombre);
  state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_Xi_CreerMelanges)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_Sqlite_CreerMelanges(benchmark::State& state) {
  const int nombre = int(state.range(0));
  const auto lignes = LignesSqlite(Articles(nombre, true));
  {
    TSqlite base;
    CreerTableSqlite(base, "t");
    InsererSqlite(base, "t", lignes);
  }
  TChrono chrono;
  for (auto _ : state) {
    TSqlite base;
    CreerTableSqlite(base, "t");
    InsererSqlite(base, "t", lignes);
  }
  NoterSqlite(state, "creerMelanges/" + std::to_string(nombre), chrono, nombre);
  state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_Sqlite_CreerMelanges)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Lookups by name in a 100k table (the short-string comparison is the hot spot).
static void BM_Xi_TrouverNumeroParNom(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  std::vector<TypeArticleBench> masques;
  for (uint32_t n = 1; n <= 100000; n += 97) masques.push_back(*t->Contenu(n));
  std::size_t i = 0;
  TChrono chrono;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t->FParNom->TrouverNumero(masques[i], 1));
    if (++i == masques.size()) i = 0;
  }
  NoterXi(state, "trouverParNom", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TrouverNumeroParNom);

// The twin of a filled table: the same 100k rows.
std::unique_ptr<TSqlite> BaseSqliteRemplie(int ANombre) {
  auto base = std::make_unique<TSqlite>();
  CreerTableSqlite(*base, "t");
  InsererSqlite(*base, "t", LignesSqlite(Articles(ANombre, true)));
  return base;
}

static void BM_Sqlite_TrouverNumeroParNom(benchmark::State& state) {
  auto base = BaseSqliteRemplie(100000);
  const auto lignes = LignesSqlite(Articles(100000, true));
  std::vector<std::string> noms;
  for (std::size_t n = 0; n < lignes.size(); n += 97) noms.push_back(lignes[n].Nom);
  sqlite3_stmt* req = base->Preparer("SELECT rowid FROM t WHERE nom = ?1 COLLATE NOCASE LIMIT 1");
  std::size_t i = 0;
  TChrono chrono;
  for (auto _ : state) {
    sqlite3_bind_text(req, 1, noms[i].data(), int(noms[i].size()), SQLITE_STATIC);
    if (sqlite3_step(req) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(req, 0));
    sqlite3_reset(req);
    if (++i == noms.size()) i = 0;
  }
  NoterSqlite(state, "trouverParNom", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sqlite_TrouverNumeroParNom);

static void BM_Xi_TrouverNumeroParIdent(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  TypeArticleBench masque{};
  uint32_t ident = 1;
  TChrono chrono;
  for (auto _ : state) {
    masque.Ident = ident;
    benchmark::DoNotOptimize(t->IndexParIdent()->TrouverNumero(masque, 1));
    ident = ident % 100000 + 7919 % 100000;
  }
  NoterXi(state, "trouverParIdent", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TrouverNumeroParIdent);

static void BM_Sqlite_TrouverNumeroParIdent(benchmark::State& state) {
  auto base = BaseSqliteRemplie(100000);
  sqlite3_stmt* req = base->Preparer("SELECT rowid FROM t WHERE ident = ?1");
  uint32_t ident = 1;
  TChrono chrono;
  for (auto _ : state) {
    sqlite3_bind_int64(req, 1, ident);
    if (sqlite3_step(req) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(req, 0));
    sqlite3_reset(req);
    ident = ident % 100000 + 7919 % 100000;
  }
  NoterSqlite(state, "trouverParIdent", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sqlite_TrouverNumeroParIdent);

// A full walk of a 100k index through the current article.
static void BM_Xi_Avancer100k(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(100000);
  TChrono chrono;
  for (auto _ : state) {
    uint32_t n = 0;
    for (bool ok = t->AccederAuPremier(t->FParNom); ok; ok = t->Avancer(t->FParNom)) ++n;
    benchmark::DoNotOptimize(n);
  }
  NoterXi(state, "parcours", chrono, 100000);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Xi_Avancer100k)->Unit(benchmark::kMillisecond);

// The same walk through a typed cursor, each record read in place (also over
// a table small enough to stay in the caches).
static void BM_Xi_Curseur(benchmark::State& state) {
  const int nombre = int(state.range(0));
  Owned<TXiBench> t = TableRemplie(nombre);
  TChrono chrono;
  for (auto _ : state) {
    uint32_t n = 0;
    TypeIter<TypeArticleBench> it(TypeXiSearch_::InitialiserParIndex(t->FParNom));
    while (it.Suivant()) n += it.FArticle.Contenu().NumeroClasse;
    benchmark::DoNotOptimize(n);
  }
  if (nombre == 100000) NoterXi(state, "parcours", chrono, nombre);
  else state.counters["ns_elem"] = chrono.NsParElement(state, nombre);
  state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_Xi_Curseur)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_Sqlite_Parcours100k(benchmark::State& state) {
  auto base = BaseSqliteRemplie(100000);
  sqlite3_stmt* req = base->Preparer("SELECT rowid, ident, nom, classe, reference FROM t ORDER BY nom COLLATE NOCASE");
  TChrono chrono;
  for (auto _ : state) {
    int64_t n = 0;
    while (sqlite3_step(req) == SQLITE_ROW) {
      n += sqlite3_column_int64(req, 3);
      benchmark::DoNotOptimize(sqlite3_column_text(req, 2));
    }
    sqlite3_reset(req);
    benchmark::DoNotOptimize(n);
  }
  NoterSqlite(state, "parcours", chrono, 100000);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Sqlite_Parcours100k)->Unit(benchmark::kMillisecond);

// A base transaction over 150 tables that writes nothing: counters only.
static void BM_Xi_TransactionSansEcriture150Tables(benchmark::State& state) {
  std::vector<Owned<TXiBench>> tables;
  std::vector<TXi*> xi;
  for (int i = 0; i < 150; ++i) {
    tables.push_back(TableRemplie(10));
    xi.push_back(tables.back().get());
  }
  TChrono chrono;
  for (auto _ : state) {
    TypeTransactionBaseXi t = InitTransactionTables(xi, nullptr);
    CommitTransactionBaseXi(t);
  }
  NoterXi(state, "transaction150", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xi_TransactionSansEcriture150Tables);

static void BM_Sqlite_TransactionSansEcriture150Tables(benchmark::State& state) {
  TSqlite base;
  const auto lignes = LignesSqlite(Articles(10, true));
  for (int i = 0; i < 150; ++i) {
    std::string nom = "t";
    nom += std::to_string(i);
    CreerTableSqlite(base, nom);
    InsererSqlite(base, nom, lignes);
  }
  sqlite3_stmt* debut = base.Preparer("BEGIN");
  sqlite3_stmt* fin = base.Preparer("COMMIT");
  TChrono chrono;
  for (auto _ : state) {
    TSqlite::Terminer(debut);
    TSqlite::Terminer(fin);
  }
  NoterSqlite(state, "transaction150", chrono, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sqlite_TransactionSansEcriture150Tables);

// 10k modifications (a name index key each) in a level, then its rollback.
static void BM_Xi_Rollback10kModifications(benchmark::State& state) {
  Owned<TXiBench> t = TableRemplie(20000);
  std::vector<TypeArticleBench> nouveaux = Articles(10000, false);
  TChrono chrono;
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
  NoterXi(state, "rollback10k", chrono, 10000);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Xi_Rollback10kModifications)->Unit(benchmark::kMillisecond);

static void BM_Sqlite_Rollback10kModifications(benchmark::State& state) {
  TSqlite base;
  CreerTableSqlite(base, "t");
  InsererSqlite(base, "t", LignesSqlite(Articles(20000, true)));
  const auto nouveaux = LignesSqlite(Articles(10000, false));
  sqlite3_stmt* maj = base.Preparer("UPDATE t SET nom = ?1, classe = ?2 WHERE rowid = ?3");
  sqlite3_stmt* debut = base.Preparer("BEGIN");
  sqlite3_stmt* annuler = base.Preparer("ROLLBACK");
  TChrono chrono;
  for (auto _ : state) {
    TSqlite::Terminer(debut);
    for (int n = 1; n <= 10000; ++n) {
      const auto& l = nouveaux[std::size_t(n - 1)];
      sqlite3_bind_text(maj, 1, l.Nom.data(), int(l.Nom.size()), SQLITE_STATIC);
      sqlite3_bind_int64(maj, 2, l.Classe);
      sqlite3_bind_int64(maj, 3, n);
      TSqlite::Terminer(maj);
    }
    TSqlite::Terminer(annuler);
  }
  NoterSqlite(state, "rollback10k", chrono, 10000);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Sqlite_Rollback10kModifications)->Unit(benchmark::kMillisecond);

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
