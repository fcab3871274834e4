#include "core/tables/Xi.h"

#include <gtest/gtest.h>

#include "core/tables/IndexXi.h"
#include "harness/MessageDe.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

// Refuses what it is told to refuse, and records what it saw.
class THookRefus : public THookXi {
  KVO_CLASS(THookRefus, THookXi)

 public:
  bool RefuserCreation = false, RefuserModification = false, RefuserSuppression = false;
  int Apres = 0;
  bool AvantCreation(uint32_t, const void*) override { return !RefuserCreation; }
  bool AvantModification(uint32_t, const void*, const void*) override { return !RefuserModification; }
  bool AvantSuppression(uint32_t, const void*) override { return !RefuserSuppression; }
  void ApresCreation(uint32_t) override { ++Apres; }
  void ApresModification(uint32_t) override { ++Apres; }
  void ApresSuppression(uint32_t) override { ++Apres; }
};

struct XiTest : ::testing::Test {
  Table<TXiTest> t{Create<TXiTest>()};
  uint32_t Creer(const QString& ANom, uint32_t AClasse = 0) { return t->CreerArticle(Article(ANom, AClasse)); }
  std::vector<uint32_t> Creer(int ANombre) {
    std::vector<uint32_t> r;
    for (int i = 0; i < ANombre; ++i) r.push_back(Creer(QStringLiteral("N%1").arg(i)));
    return r;
  }
};

TEST_F(XiTest, ResultCodesOfTheUnguardedWrites) {
  EXPECT_EQ(Creer("Alice"), 1u);
  EXPECT_EQ(t->Resultat(), 1);
  EXPECT_EQ(t->IndexErreur(), nullptr);

  // A unique index refuses a duplicate name: -2, and the index is named.
  EXPECT_EQ(Creer("ALICE"), 0u);
  EXPECT_EQ(t->Resultat(), -2);
  EXPECT_EQ(t->IndexErreur(), t->FIndexParNom);
  EXPECT_EQ(t->NombreArticles(), 1u);

  EXPECT_EQ(Creer("Bob"), 2u);
  EXPECT_TRUE(t->ModifierArticle(2, Article("Bobby", 4)));
  EXPECT_EQ(t->Resultat(), 0);
  EXPECT_EQ(t->Get(2).NumeroClasse, 4u);

  EXPECT_FALSE(t->ModifierArticle(2, Article("alice")));
  EXPECT_EQ(t->Resultat(), -5);
  EXPECT_EQ(t->IndexErreur(), t->FIndexParNom);
  EXPECT_EQ(Nom(t->Get(2)), "Bobby");

  EXPECT_FALSE(t->ModifierArticle(9, Article("Zoé")));
  EXPECT_EQ(t->Resultat(), -4);
  EXPECT_EQ(t->IndexErreur(), nullptr);

  EXPECT_FALSE(t->DetruireArticle(9));
  EXPECT_EQ(t->Resultat(), -3);
  EXPECT_TRUE(t->DetruireArticle(1));
  EXPECT_EQ(t->Resultat(), 0);
  EXPECT_EQ(t->NombreArticles(), 1u);
}

TEST_F(XiTest, NumbersReuseTheSmallestHole) {
  struct Cas {
    std::vector<uint32_t> detruits;
    std::vector<uint32_t> suivants;
  };
  const Cas cas[] = {
      {{2}, {2, 4}},
      {{3}, {3, 4}},
      {{2, 3}, {2, 3, 4}},
      {{3, 2}, {2, 3, 4}},
      {{1, 3}, {1, 3, 4}},
      {{1, 2, 3}, {1, 2}},
  };
  for (const Cas& c : cas) {
    t->Vider();
    EXPECT_EQ(Creer(3), (std::vector<uint32_t>{1, 2, 3}));
    for (uint32_t n : c.detruits) ASSERT_TRUE(t->DetruireArticle(n));
    std::vector<uint32_t> obtenus;
    for (std::size_t i = 0; i < c.suivants.size(); ++i) obtenus.push_back(Creer(QStringLiteral("X%1").arg(i)));
    EXPECT_EQ(obtenus, c.suivants) << "détruits " << c.detruits.size();
  }
}

TEST_F(XiTest, DeletingTheHighestNumberDropsTheHolesAboveTheNewHighest) {
  Creer(7);
  for (uint32_t n : {2u, 5u, 6u}) t->DetruireArticle(n);
  EXPECT_EQ(t->Trous().Items(), (std::vector<uint32_t>{2, 5, 6}));
  t->DetruireArticle(7);  // the highest is now 4: holes 5 and 6 go
  EXPECT_EQ(t->Trous().Items(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(t->NumeroMax(), 4u);
  EXPECT_EQ(t->NumerosArticles(), (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(Creer("a"), 2u);
  EXPECT_EQ(Creer("b"), 5u);
}

TEST_F(XiTest, ReadsOfMissingNumbers) {
  Creer(3);
  t->DetruireArticle(2);
  for (uint32_t n : {0u, 2u, 4u, 1000u}) {
    EXPECT_EQ(t->GetArticle_(n), nullptr) << n;
    EXPECT_FALSE(t->Existe(n)) << n;
    TypeArticleTest a = Article("sale", 7, 7, 7);
    EXPECT_FALSE(t->GetContenuArticle_(n, &a));
    EXPECT_EQ(a.NumeroClasse, 0u);
    EXPECT_EQ(a.Nom.FLongueur, 0);
    EXPECT_THROW(t->Get(n), EExceptionArticleInexistant);
    EXPECT_THROW(t->GetArticleEx(n), EExceptionArticleInexistant);
  }
  EXPECT_TRUE(t->ExisteOuNul(0));
  EXPECT_TRUE(t->Existe(3));
  EXPECT_NO_THROW(t->VerifierReference(0, true));
  EXPECT_THROW(t->VerifierReference(0, false), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { t->VerifierReference(2, true); }), "Article inexistant");
  std::vector<uint32_t> parcourus;
  for (uint32_t n : *t) parcourus.push_back(n);
  EXPECT_EQ(parcourus, (std::vector<uint32_t>{1, 3}));
}

TEST_F(XiTest, RandomArticleAndIdents) {
  EXPECT_EQ(t->NumeroDArticleAleatoire(), 0u);
  EXPECT_EQ(t->GetIdentValide(), 1u);
  EXPECT_EQ(t->GetIdentValide(), 2u);
  EXPECT_NE(0u, t->CreerArticle(Article("a", 0, 0, 10)));
  EXPECT_NE(0u, t->CreerArticle(Article("b", 0, 0, 20)));
  const uint32_t n = t->NumeroDArticleAleatoire();
  EXPECT_TRUE(n == 1 || n == 2);
  EXPECT_EQ(t->IdentEnNumero(20), 2u);
  EXPECT_EQ(t->NumeroEnIdent(1), 10u);
  EXPECT_EQ(t->IdentEnNumeroEx(0), 0u);
  EXPECT_THROW(t->IdentEnNumeroEx(30), EExceptionArticleInexistant);
  EXPECT_THROW(t->NumeroEnIdentEx(5), EExceptionArticleInexistant);
  EXPECT_EQ(t->ListeArticlesParIdent(), (std::vector<uint32_t>{1, 2}));
  // The ident index is numbered 1 and refuses a second article with an ident.
  EXPECT_EQ(t->IndexDeNumero(1), t->IndexParIdent_());
  EXPECT_EQ(t->CreerArticle(Article("c", 0, 0, 10)), 0u);
  EXPECT_EQ(t->IndexErreur(), t->IndexParIdent_());
}

TEST_F(XiTest, HookRefusalsChangeNothing) {
  auto* h = Create<THookRefus>();
  t->AjouterHook(h);
  Creer(3);
  const auto trous = t->Trous().Items();

  h->RefuserCreation = true;
  EXPECT_EQ(Creer("refusé"), 0u);
  EXPECT_EQ(t->Resultat(), -2);
  EXPECT_EQ(t->IndexErreur(), h);

  h->RefuserModification = true;
  EXPECT_FALSE(t->ModifierArticle(1, Article("autre")));
  EXPECT_EQ(t->Resultat(), -5);
  EXPECT_EQ(Nom(t->Get(1)), "N0");

  EXPECT_EQ(t->NombreArticles(), 3u);
  EXPECT_EQ(t->Trous().Items(), trous);
  EXPECT_EQ(h->Apres, 3);
}

// A deletion refused by a hook answers false with its own result code and the
// hook named, and the guarded deletion reports it: nothing is deleted.
TEST_F(XiTest, RefusedDeletionIsReported) {
  auto* h = Create<THookRefus>();
  t->AjouterHook(h);
  Creer(3);
  h->RefuserSuppression = true;
  EXPECT_FALSE(t->DetruireArticle(2));
  EXPECT_EQ(t->Resultat(), cResultatSuppressionRefusee);
  EXPECT_EQ(t->IndexErreur(), h);
  EXPECT_TRUE(t->Existe(2));
  EXPECT_EQ(t->NombreArticles(), 3u);
  EXPECT_EQ(t->FIndexParNom->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(MessageDe([&] { t->DetruireCS(2); }), "Erreur : suppression de l'article impossible");
  EXPECT_THROW(t->DetruireCS(2), EExceptionArticleInexistant);  // the same family
  EXPECT_TRUE(t->Existe(2));

  h->RefuserSuppression = false;
  EXPECT_NO_THROW(t->DetruireCS(2));
  EXPECT_EQ(MessageDe([&] { t->DetruireCS(2); }), "Article inexistant");
  t->EnleverHook(h);
  h->Free();
}

TEST_F(XiTest, ViderEmptiesEveryIndex) {
  Creer(5);
  t->DetruireArticle(2);
  t->Vider();
  EXPECT_EQ(t->NombreArticles(), 0u);
  EXPECT_TRUE(t->NumerosArticles().empty());
  for (uint32_t k = 0; k <= 3; ++k) EXPECT_TRUE(t->IndexDeNumero(k)->NumerosArticles().empty()) << k;
  EXPECT_EQ(Creer("a"), 1u);
}

// Records holding strings are constructed, copied and destroyed properly
// (the sanitiser build checks that nothing leaks or is used after release).
struct TypeArticleGere {
  uint32_t Ident;
  QString Texte;
};
KVO_RECORD(TypeArticleGere, KVO_FIELD(Ident), KVO_FIELD(Texte))

class TXiGere : public TXiClientServeur<TypeArticleGere> {
  KVO_CLASS(TXiGere, TXiClientServeur<TypeArticleGere>)
};

TEST(XiGereTest, ManagedRecordsThroughWritesAndTransactions) {
  Owned<TXiGere> t(Create<TXiGere>());
  const QString longue = QString(40, u'x');
  for (uint32_t i = 1; i <= 6; ++i) EXPECT_NE(0u, t->CreerArticle({i, longue + QString::number(i)}));
  t->DetruireArticle(2);
  t->InitTransaction();
  t->ModifierArticle(3, {3, QStringLiteral("modifié")});
  t->ModifierArticle(3, {3, QStringLiteral("deux fois")});
  t->DetruireArticle(4);
  const uint32_t n = t->CreerArticle({7, longue});
  t->DetruireArticle(n);
  EXPECT_NE(0u, t->CreerArticle({8, longue}));
  t->InitTransaction();
  t->ModifierArticle(5, {5, QStringLiteral("interne")});
  t->Commit();
  t->Rollback();
  EXPECT_EQ(t->Get(3).Texte, longue + "3");
  EXPECT_EQ(t->Get(5).Texte, longue + "5");
  EXPECT_TRUE(t->Existe(4));
  t->InitTransaction();
  t->Vider();
  t->Commit();
  EXPECT_EQ(t->NombreArticles(), 0u);
  EXPECT_NE(0u, t->CreerArticle({1, longue}));
  t->InitTransaction();
  t->ModifierArticle(1, {1, QStringLiteral("ouvert")});  // left open: the table rolls it back when freed
}

}  // namespace
