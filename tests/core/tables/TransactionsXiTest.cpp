#include "core/tables/TransactionsXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/rtl/Strings.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

bool MemeArticle(const TypeArticleTest& A, const TypeArticleTest& B) {
  return A.Ident == B.Ident && A.Nom == B.Nom && A.NumeroClasse == B.NumeroClasse && A.Reference == B.Reference &&
         A.Genre == B.Genre;
}

// What a rollback must give back exactly: the same article objects with
// their tags and records, the holes and the count. (The ident counter is
// saved with the level's first write: idents given out before it stay used.)
struct Image {
  struct Entree {
    TArticleXi_* Objet;
    int32_t Tag;
    TypeArticleTest Article;
  };
  std::map<uint32_t, Entree> Articles;
  std::vector<uint32_t> Trous;
  uint32_t Nombre;
  uint32_t Compteur;

  static Image De(TXiTest& T) {
    Image i;
    for (uint32_t n : T) {
      TArticleXi_* a = T.GetArticle_(n);
      i.Articles[n] = {a, a->FTag, T.Get(n)};
    }
    i.Trous = T.Trous().Items();
    i.Nombre = T.NombreArticles();
    i.Compteur = T.CompteurIdent();
    return i;
  }
  friend bool operator==(const Image& A, const Image& B) {
    return A.Trous == B.Trous && A.Nombre == B.Nombre &&
           std::equal(A.Articles.begin(), A.Articles.end(), B.Articles.begin(), B.Articles.end(),
                      [](const auto& X, const auto& Y) {
                        return X.first == Y.first && X.second.Objet == Y.second.Objet &&
                               X.second.Tag == Y.second.Tag && MemeArticle(X.second.Article, Y.second.Article);
                      });
  }
};

// The naive model: the articles by number; the index orders follow from it.
using Modele = std::map<uint32_t, TypeArticleTest>;

std::vector<uint32_t> OrdreAttendu(const Modele& M, int AIndex) {
  std::vector<uint32_t> r;
  for (const auto& [n, a] : M) r.push_back(n);
  std::stable_sort(r.begin(), r.end(), [&](uint32_t X, uint32_t Y) {
    const TypeArticleTest &a = M.at(X), &b = M.at(Y);
    switch (AIndex) {
      case 1: return a.Ident < b.Ident;
      case 2: return AnsiCompareText(a.Nom, b.Nom) < 0;
      case 3:
        if (a.NumeroClasse != b.NumeroClasse) return a.NumeroClasse < b.NumeroClasse;
        return AnsiCompareText(a.Nom, b.Nom) < 0;
      default: return false;
    }
  });
  return r;
}

void VerifierContre(TXiTest& T, const Modele& M, const char* AEtape) {
  ASSERT_EQ(T.NombreArticles(), M.size()) << AEtape;
  std::vector<uint32_t> numeros;
  for (const auto& [n, a] : M) {
    numeros.push_back(n);
    ASSERT_TRUE(T.Existe(n)) << AEtape;
    ASSERT_TRUE(MemeArticle(T.Get(n), a)) << AEtape << " n=" << n;
  }
  ASSERT_EQ(T.NumerosArticles(), numeros) << AEtape;
  for (int k = 0; k <= 3; ++k) {
    TIndexXi* idx = T.IndexDeNumero(uint32_t(k));
    const std::vector<uint32_t> attendu = OrdreAttendu(M, k);
    ASSERT_EQ(idx->NumerosArticles(), attendu) << AEtape << " index " << k;
    for (uint32_t r = 1; r <= attendu.size(); ++r) {
      ASSERT_EQ(idx->NumeroDuRang(r), attendu[r - 1]) << AEtape << " index " << k;
      ASSERT_EQ(idx->RangDuNumero(attendu[r - 1]), r) << AEtape << " index " << k;
    }
  }
}

uint32_t PlusPetitLibre(const Modele& M) {
  uint32_t n = 1;
  while (M.count(n)) ++n;
  return n;
}

bool NomPris(const Modele& M, const TypeArticleTest& A, uint32_t ASauf) {
  return std::any_of(M.begin(), M.end(),
                     [&](const auto& E) { return E.first != ASauf && AnsiCompareText(E.second.Nom, A.Nom) == 0; });
}

// Random writes, reads, commits and rollbacks at every depth against the
// model: every rollback gives back the image taken when its level opened.
TEST(TransactionsXiModeleTest, RollbackRestoresEverythingAtEveryDepth) {
  std::mt19937 alea(20240611);
  Table<TXiTest> t(Create<TXiTest>());
  Modele m;
  struct Niveau {
    Image image;
    Modele modele;
  };
  std::vector<Niveau> pile;
  const QStringList noms = {"Émile", "emile", "Zoé",  "zoe",   "Martin", "MARTIN", "Bernard", "Dupont",
                            "Du Pont", "Dupond", "Léa",  "Lea",   "Hugo",   "Inès",   "Jules",   "Kylian",
                            "Louis",  "Manon",  "Nina", "Oscar", "Paul",   "Rose",   "Sacha",   "Théo",
                            "Ugo",    "Victor", "Yanis", "6A",   "6B",     "5ème"};
  auto tirer = [&](uint32_t N) { return uint32_t(alea() % N); };
  auto numeroTire = [&]() -> uint32_t {
    if (m.empty() || tirer(10) == 0) return 1 + tirer(40);
    auto it = m.begin();
    std::advance(it, tirer(uint32_t(m.size())));
    return it->first;
  };
  int rollbacks = 0, profondeurMax = 0;
  for (int etape = 0; etape < 6000; ++etape) {
    const uint32_t op = tirer(100);
    if (op < 24) {
      TypeArticleTest a = Article(noms[int(tirer(uint32_t(noms.size())))], tirer(4), 0, t->GetIdentValide());
      const bool refuse = NomPris(m, a, 0);
      const uint32_t attendu = refuse ? 0 : PlusPetitLibre(m);
      ASSERT_EQ(t->CreerArticle(a), attendu) << etape;
      ASSERT_EQ(t->Resultat(), refuse ? -2 : 1);
      if (!refuse) m[attendu] = a;
    } else if (op < 44) {
      const uint32_t n = numeroTire();
      TypeArticleTest a = Article(noms[int(tirer(uint32_t(noms.size())))], tirer(4));
      a.Ident = m.count(n) ? m[n].Ident : 0;
      const bool ok = m.count(n) && !NomPris(m, a, n);
      ASSERT_EQ(t->ModifierArticle(n, a), ok) << etape;
      ASSERT_EQ(t->Resultat(), !m.count(n) ? -4 : (ok ? 0 : -5));
      if (ok) m[n] = a;
    } else if (op < 60) {
      const uint32_t n = numeroTire();
      ASSERT_EQ(t->DetruireArticle(n), m.count(n) == 1) << etape;
      m.erase(n);
    } else if (op < 70) {
      (void)t->IndexDeNumero(tirer(4))->NumerosArticles();  // places the pending articles
    } else if (op < 71) {
      t->Vider();
      m.clear();
    } else if (op < 83) {
      if (pile.size() < 5) {
        pile.push_back({Image::De(*t), m});
        t->InitTransaction();
        profondeurMax = std::max(profondeurMax, int(pile.size()));
      }
    } else if (op < 91) {
      if (!pile.empty()) {
        t->Commit();
        pile.pop_back();
      }
    } else if (!pile.empty()) {
      t->Rollback();
      const Image apres = Image::De(*t);
      const Image& avant = pile.back().image;
      if (!(apres == avant)) {
        std::string d = "trous " + std::to_string(apres.Trous.size()) + "/" + std::to_string(avant.Trous.size()) +
                        " nombre " + std::to_string(apres.Nombre) + "/" + std::to_string(avant.Nombre) + " compteur " +
                        std::to_string(apres.Compteur) + "/" + std::to_string(avant.Compteur);
        for (const auto& [n, e] : avant.Articles) {
          auto it = apres.Articles.find(n);
          if (it == apres.Articles.end()) d += " manque " + std::to_string(n);
          else if (it->second.Objet != e.Objet) d += " objet " + std::to_string(n);
          else if (it->second.Tag != e.Tag)
            d += " tag " + std::to_string(n) + ":" + std::to_string(it->second.Tag) + "/" + std::to_string(e.Tag);
          else if (!MemeArticle(it->second.Article, e.Article)) d += " article " + std::to_string(n);
        }
        FAIL() << "rollback à l'étape " << etape << " : " << d;
      }
      m = pile.back().modele;
      pile.pop_back();
      ++rollbacks;
    }
    if (etape % 5 == 0) VerifierContre(*t, m, std::to_string(etape).c_str());
    if (::testing::Test::HasFatalFailure()) return;
    if (pile.empty()) {
      ASSERT_FALSE(t->EnTransaction());
      for (uint32_t n : *t) ASSERT_TRUE(t->GetArticle_(n)->FTag == 0 || t->GetArticle_(n)->FTag == -2);
    }
  }
  EXPECT_GT(rollbacks, 100);
  EXPECT_EQ(profondeurMax, 5);
}

struct TransactionsXiTest : ::testing::Test {
  Table<TXiTest> t{Create<TXiTest>()};
  uint32_t Creer(const QString& ANom, uint32_t AClasse = 0) { return t->CreerArticle(Article(ANom, AClasse)); }
};

TEST_F(TransactionsXiTest, OpeningOnlyCountsAndTheFirstWriteTakesOneImage) {
  Creer("a");
  t->InitTransaction();
  t->InitTransaction();
  EXPECT_TRUE(t->EnTransaction());
  EXPECT_EQ(t->InfosTransaction(), nullptr);
  EXPECT_EQ(t->NombreDemandesTransaction(), 2u);
  Creer("b");
  ASSERT_NE(t->InfosTransaction(), nullptr);
  EXPECT_EQ(t->InfosTransaction()->FAncienXi.NBDemandesTransaction, 1u);
  EXPECT_EQ(t->InfosTransaction()->FAncienXi.FInfosTransaction, nullptr);
  EXPECT_EQ(t->NombreDemandesTransaction(), 0u);
  t->Commit();
  EXPECT_NE(t->InfosTransaction(), nullptr);  // now stands for the outer level
  t->Commit();
  EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(t->GetArticle_(2)->FTag, -2);
  EXPECT_EQ(t->GetArticle_(1)->FTag, 0);
}

TEST_F(TransactionsXiTest, ARefusedWriteMaterialisesNothing) {
  Creer("a");
  t->InitTransaction();
  EXPECT_EQ(Creer("A"), 0u);
  EXPECT_FALSE(t->ModifierArticle(7, Article("x")));
  Creer("b");
  t->InitTransaction();
  EXPECT_FALSE(t->ModifierArticle(2, Article("a")));
  EXPECT_EQ(t->NombreDemandesTransaction(), 1u);
  t->Rollback();
  t->Rollback();
  EXPECT_EQ(t->NombreArticles(), 1u);
}

class THookRefusSuppression : public THookXi {
  KVO_CLASS(THookRefusSuppression, THookXi)

 public:
  bool AvantSuppression(uint32_t, const void*) override { return false; }
};

// A refused deletion still materialises its level, which ends like any other.
TEST_F(TransactionsXiTest, ARefusedDeletionLeavesAnEmptyLevel) {
  Creer("a");
  t->AjouterHook(Create<THookRefusSuppression>());
  t->InitTransaction();
  EXPECT_FALSE(t->DetruireArticle(1));
  ASSERT_NE(t->InfosTransaction(), nullptr);
  t->Rollback();
  EXPECT_FALSE(t->EnTransaction());
  t->InitTransaction();
  EXPECT_FALSE(t->DetruireArticle(1));
  t->Commit();
  EXPECT_TRUE(t->Existe(1));
  EXPECT_EQ(t->FIndexParNom->NumerosArticles(), (std::vector<uint32_t>{1}));
}

TEST_F(TransactionsXiTest, OneBackupPerArticleAndLevel) {
  Creer("a", 1);
  t->InitTransaction();
  t->ModifierArticle(1, Article("b", 2));
  t->ModifierArticle(1, Article("c", 3));
  EXPECT_EQ(t->InfosTransaction()->FBackupsARestaurerSurRollback.size(), 1u);
  t->Rollback();
  EXPECT_EQ(Nom(t->Get(1)), "a");
  EXPECT_EQ(t->Get(1).NumeroClasse, 1u);
}

TEST_F(TransactionsXiTest, InnerCommitThenOuterRollback) {
  Creer("a", 1);
  Creer("z");
  TArticleXi_* objet = t->GetArticle_(1);
  t->InitTransaction();
  t->InitTransaction();
  t->ModifierArticle(1, Article("b", 2));
  const uint32_t cree = Creer("c");
  t->InitTransaction();
  t->ModifierArticle(1, Article("d", 3));  // a second level: its own backup
  t->DetruireArticle(2);
  t->Commit();
  t->Commit();
  EXPECT_EQ(Nom(t->Get(1)), "d");
  t->Rollback();
  EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(t->GetArticle_(1), objet);
  EXPECT_EQ(Nom(t->Get(1)), "a");
  EXPECT_FALSE(t->Existe(cree));
  EXPECT_TRUE(t->Existe(2));
  EXPECT_EQ(t->FIndexParNom->NumerosArticles(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(t->FIndexParClasse->NumerosArticles(), (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(t->GetArticle_(1)->FTag, 0);
}

TEST_F(TransactionsXiTest, DeletionRolledBackGivesTheSameObjectBack) {
  for (const char* n : {"a", "b", "c"}) Creer(n);
  TArticleXi_* objet = t->GetArticle_(2);
  t->InitTransaction();
  t->DetruireArticle(2);
  EXPECT_EQ(Creer("x"), 2u);  // the freed number, another object
  t->Rollback();
  EXPECT_EQ(t->GetArticle_(2), objet);
  EXPECT_EQ(Nom(t->Get(2)), "b");
  EXPECT_EQ(t->FIndexParNom->RangDuNumero(2), 2u);
  EXPECT_TRUE(t->Trous().Items().empty());
}

// The counter is part of the image taken at the level's first write.
TEST_F(TransactionsXiTest, IdentCounterFollowsTheLevels) {
  t->InitTransaction();
  Creer("a");
  EXPECT_EQ(t->GetIdentValide(), 1u);
  t->Rollback();
  EXPECT_EQ(t->CompteurIdent(), 0u);
}

TEST_F(TransactionsXiTest, DestroyingATableWithOpenLevels) {
  auto* x = Create<TXiTest>();
  EXPECT_NE(0u, x->CreerArticle(Article("a")));
  x->InitTransaction();
  x->ModifierArticle(1, Article("b"));
  x->InitTransaction();
  x->InitTransaction();
  EXPECT_NE(0u, x->CreerArticle(Article("c")));
  x->DetruireArticle(1);
  x->Free();  // the sanitiser build checks that nothing leaks
}

TEST(TransactionsBaseXiTest, OneLevelOnEveryTable) {
  Table<TXiTest> a(Create<TXiTest>()), b(Create<TXiTest>());
  TXi* tables[] = {a.get(), b.get()};
  TypeTransactionBaseXi tr = InitTransactionTables(tables, nullptr);
  EXPECT_NE(0u, a->CreerArticle(Article("x")));
  EXPECT_TRUE(b->EnTransaction());
  RollbackTransactionBaseXi(tr);
  EXPECT_FALSE(a->EnTransaction());
  EXPECT_FALSE(b->EnTransaction());
  EXPECT_EQ(a->NombreArticles(), 0u);
  tr = InitTransactionTables(tables, nullptr);
  EXPECT_NE(0u, b->CreerArticle(Article("y")));
  CommitTransactionBaseXi(tr);
  EXPECT_EQ(b->NombreArticles(), 1u);
  EXPECT_FALSE(b->EnTransaction());
}

// A transactional object that copies itself at its first change in a level.
class TCompteur : public TObjetTransactionnel {
  KVO_CLASS(TCompteur, TObjetTransactionnel)

 public:
  int Valeur = 0;
  void Changer(int AValeur) {
    Sauvegarder();
    Valeur = AValeur;
  }

 protected:
  TObjetTransactionnel* Dupliquer() const override {
    auto* c = Create<TCompteur>();
    c->Valeur = Valeur;
    return c;
  }
  void CopierDepuis(const TObjetTransactionnel& ASource) override {
    Valeur = static_cast<const TCompteur&>(ASource).Valeur;
  }
};

TEST(ObjetTransactionnelTest, LevelsAndBackups) {
  Owned<TCollectionSingletonsTransactionnels> c(Create<TCollectionSingletonsTransactionnels>());
  auto* o = Create<TCompteur>();
  c->Ajouter(o);
  EXPECT_EQ(c->Objet(TCompteur::StaticClass()), o);
  o->Changer(1);
  c->InitTransaction();
  c->InitTransaction();
  EXPECT_EQ(o->NiveauTransaction(), 2);
  o->Changer(2);
  EXPECT_EQ(o->NiveauTransaction(), 2);
  c->Commit();
  EXPECT_TRUE(o->EnTransaction());
  c->Rollback();
  EXPECT_EQ(o->Valeur, 1);
  EXPECT_FALSE(o->EnTransaction());
}

}  // namespace
