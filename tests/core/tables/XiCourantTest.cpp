#include "core/tables/XiCourant.h"

#include <gtest/gtest.h>

#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Finally.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct XiCourantTest : ::testing::Test {
  Table<TXiTest> t{Create<TXiTest>()};
  void Remplir(std::initializer_list<const char*> ANoms) {
    for (const char* n : ANoms) EXPECT_NE(0u, t->CreerArticle(Article(n)));
  }
  TypeArticleTest& Fenetre() { return t->ArticleCourant(); }
};

TEST_F(XiCourantTest, EmptyTableAndWalkingBothWays) {
  Fenetre() = Article("sale", 3);
  EXPECT_FALSE(t->AccederAuPremier(t->FIndexParNom));
  EXPECT_EQ(t->Resultat(), 0);
  EXPECT_EQ(t->NumeroArticleCourant(), 0u);
  EXPECT_EQ(Fenetre().NumeroClasse, 0u);
  EXPECT_EQ(Fenetre().Nom.FLongueur, 0);

  Remplir({"c", "a", "b"});
  QStringList noms;
  for (bool ok = t->AccederAuPremier(t->FIndexParNom); ok; ok = t->Avancer(t->FIndexParNom)) noms << Nom(Fenetre());
  EXPECT_EQ(noms, (QStringList{"a", "b", "c"}));
  EXPECT_EQ(t->NumeroArticleCourant(), 0u);  // past the last: no current article
  EXPECT_EQ(XiResultatDerniereOperation(), 0);

  noms.clear();
  for (bool ok = t->Reculer(t->FIndexParNom); ok; ok = t->Reculer(t->FIndexParNom)) noms << Nom(Fenetre());
  EXPECT_EQ(noms, (QStringList{"c", "b", "a"}));

  EXPECT_TRUE(t->AccederAuDernier(t->IndexCreation_()));
  EXPECT_EQ(t->NumeroArticleCourant(), 3u);
  EXPECT_EQ(t->RangArticleCourant(t->FIndexParNom), 2u);
}

TEST_F(XiCourantTest, ChercherCourantAnswersExactOrNext) {
  Remplir({"Dupont", "Martin", "Bernard"});
  Fenetre() = Article("martin");
  EXPECT_EQ(t->ChercherCourant(t->FIndexParNom), 3u);
  EXPECT_EQ(t->Resultat(), 1);
  EXPECT_EQ(t->NumeroArticleCourant(), 2u);
  Fenetre() = Article("Durand");
  EXPECT_EQ(t->ChercherCourant(t->FIndexParNom), 3u);
  EXPECT_EQ(t->Resultat(), 2);
  EXPECT_EQ(Nom(Fenetre()), "Martin");
  Fenetre() = Article("Zola");
  t->ChercherCourant(t->FIndexParNom);
  EXPECT_EQ(t->Resultat(), 0);
  EXPECT_EQ(t->NumeroArticleCourant(), 0u);
}

TEST_F(XiCourantTest, SaveStackAndCurrentWrites) {
  Remplir({"a", "b", "c"});
  EXPECT_FALSE(t->RestaurerCourant());
  t->AccederParNumero(2);
  t->SauverCourant();
  t->AccederParNumero(3);
  EXPECT_TRUE(t->RestaurerCourant());
  EXPECT_EQ(t->NumeroArticleCourant(), 2u);
  EXPECT_FALSE(t->RestaurerCourant());
  EXPECT_EQ(t->NumeroArticleCourant(), 2u);  // an empty stack keeps it

  Fenetre().NumeroClasse = 9;
  EXPECT_TRUE(t->ModifierArticleCourant());
  EXPECT_EQ(t->Get(2).NumeroClasse, 9u);
  t->ModifierArticle(2, Article("b", 5));  // the current article: the window follows
  EXPECT_EQ(Fenetre().NumeroClasse, 5u);
  Fenetre().NumeroClasse = 77;
  t->RollbackCourant();
  EXPECT_EQ(Fenetre().NumeroClasse, 5u);

  t->DetruireArticle(1);  // another article: the window stays
  EXPECT_EQ(t->NumeroArticleCourant(), 2u);
  EXPECT_TRUE(t->DetruireArticleCourant());
  EXPECT_EQ(t->NumeroArticleCourant(), 0u);
  EXPECT_EQ(Fenetre().Nom.FLongueur, 0);

  Fenetre() = Article("neuf");
  EXPECT_TRUE(t->CreerArticleCourant());
  EXPECT_EQ(t->NumeroArticleCourant(), 1u);
  EXPECT_EQ(DernierResultatXi(), 1);
  Fenetre() = Article("c");
  EXPECT_FALSE(t->CreerArticleCourant());  // duplicate name
  EXPECT_EQ(XiResultatDerniereOperation(), -2);
}

TEST_F(XiCourantTest, NonModifieWithTheDeveloperOption) {
  Remplir({"a"});
  t->AccederParNumero(1);
  Fenetre().NumeroClasse = 4;
  EXPECT_TRUE(t->NonModifie());
  OptionsLibrairies().XiVerifXiModifie = true;
  auto fin = Finally([] { OptionsLibrairies().XiVerifXiModifie = false; });
  EXPECT_FALSE(t->NonModifie());
  t->RollbackCourant();
  EXPECT_TRUE(t->NonModifie());
}

struct Visite {
  TXiTest* Table;
  std::vector<uint32_t> Vus;
};

bool SupprimerLeSuivant(void* AParametre) {
  auto* v = static_cast<Visite*>(AParametre);
  v->Vus.push_back(v->Table->NumeroArticleCourant());
  if (v->Vus.size() == 1) v->Table->DetruireArticle(v->Table->NumeroArticleCourant() + 1);
  return false;
}

// The action deletes the next article: the list was fixed before, the
// deleted article is skipped.
TEST_F(XiCourantTest, ParcourirCourantSkipsWhatTheActionDeleted) {
  Remplir({"a", "b", "c", "d"});
  t->AccederParNumero(4);
  Visite v{t.get(), {}};
  EXPECT_FALSE(t->ParcourirCourant(t->IndexCreation_(), &SupprimerLeSuivant, &v, nullptr, nullptr, true));
  EXPECT_EQ(v.Vus, (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(t->NumeroArticleCourant(), 4u);  // restored

  // A condition filters; an action answering true stops the walk.
  int compte = 0;
  TypeProcedureParcoursObject condition = [this](void*) { return Nom(t->ArticleCourant()) != "c"; };
  TypeProcedureParcoursObject compter = [](void* p) { return CompterArticle(p); };
  EXPECT_FALSE(t->ParcourirCourant(t->FIndexParNom, compter, &compte, condition, nullptr, false));
  EXPECT_EQ(compte, 2);
  EXPECT_TRUE(t->ParcourirCourant(t->FIndexParNom, &ConditionToujoursVraie, nullptr, nullptr, nullptr, false));
  EXPECT_EQ(t->NumeroArticleCourant(), 1u);
}

// The procedural interface finds the table in the word before its window.
TEST_F(XiCourantTest, ProceduralInterfaceOverTheWindow) {
  Remplir({"c", "a", "b"});
  void* f = &t->ArticleCourant();
  EXPECT_EQ(TableDeFenetre(f), t.get());
  EXPECT_EQ(XiNombreArticles(f), 3u);
  EXPECT_EQ(XiNombreArticles(nullptr), 0u);
  EXPECT_TRUE(XiAccederAuPremier(f, 2));
  EXPECT_EQ(XiNumeroArticleCourant(f), 2u);
  EXPECT_TRUE(XiAvancer(f, 2));
  EXPECT_EQ(XiNumeroArticleCourant(f), 3u);
  EXPECT_EQ(XiRangArticleCourant(f, 2), 2u);
  EXPECT_EQ(XiRangDuNumero(f, 1, 2), 3u);
  EXPECT_EQ(XiRangDuNumero(f, 1, 9), 0u);
  EXPECT_EQ(XiNumeroDuRang(f, 1, 2), 2u);
  EXPECT_EQ(XiNumeroDuRang(f, 4, 2), 0u);
  EXPECT_EQ(XiListeArticles(f, 2), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_EQ(XiListeArticles(nullptr, 2), std::vector<uint32_t>{});
  TypeArticleTest a{};
  EXPECT_EQ(XiArticleDuRang(f, 2, 3, &a), 1u);
  EXPECT_EQ(Nom(a), "c");
  EXPECT_EQ(XiArticleDuRang(f, 2, 0, &a), 0u);
  EXPECT_EQ(a.Nom.FLongueur, 0);
  TypeArticleTest d = Article("d");
  const uint32_t n = XiCreerArticle(f, &d);
  EXPECT_EQ(n, 4u);
  EXPECT_TRUE(XiExiste(f, 4));
  EXPECT_TRUE(XiGetContenuArticle(f, 4, &a));
  EXPECT_TRUE(XiAccederParNumero(f, 4));
  t->ArticleCourant().NumeroClasse = 8;
  EXPECT_TRUE(XiModifierArticleCourant(f));
  EXPECT_EQ(t->Get(4).NumeroClasse, 8u);
  XiSauverCourant(f);
  EXPECT_TRUE(XiDetruireArticleCourant(f));
  EXPECT_FALSE(XiRestaurerCourant(f));  // the saved article is gone
  EXPECT_FALSE(XiRestaurerCourant(nullptr));
  t->ArticleCourant() = Article("b");
  EXPECT_EQ(XiChercherCourant(f, 2), 2u);
  EXPECT_EQ(XiResultatDerniereOperation(), 1);
  int compte = 0;
  XiParcourirCourantAvecParametre(f, 0, &CompterArticle, &compte, nullptr, nullptr, false);
  EXPECT_EQ(compte, 3);

  void* autre = &Create<TXiSimple>()->ArticleCourant();
  XiLibererTable(autre);
  EXPECT_EQ(autre, nullptr);
}

}  // namespace

namespace {

// Cursors over numbered indexes reached from the window, the typed iterator,
// and a plain routine given where the method form is expected.
TEST_F(XiCourantTest, CursorsFromTheWindowAndTypedIterator) {
  Remplir({"m", "k", "n", "z"});
  Fenetre() = Article("m");
  TypeIter<TypeArticleTest> it(TypeXiSearch_::InitialiserParCleSurIndex(&Fenetre(), 2, 0));
  std::vector<QString> noms;
  while (it.Suivant()) noms.push_back(Nom(it.FArticle.Contenu()));
  EXPECT_EQ(noms, (std::vector<QString>{"m", "n", "z"}));

  int n = 0;
  for (TypeXiSearch_ s = TypeXiSearch_::InitialiserSurIndex(&Fenetre(), 0); s.Suivant();) ++n;
  EXPECT_EQ(n, 4);
  EXPECT_FALSE(TypeXiSearch_::InitialiserSurIndex(&Fenetre(), 9).Suivant());  // no such index
  EXPECT_FALSE(TypeXiSearch_::InitialiserSurIndex(nullptr, 0).Suivant());

  Owned<TAppelRoutine> compter(Create<TAppelRoutine>(&CompterArticle));
  int compte = 0;
  EXPECT_FALSE(t->ParcourirCourant(t->FIndexParNom, compter->GetProcedureParcoursObjet(), &compte, nullptr, nullptr,
                                   false));
  EXPECT_EQ(compte, 4);

  t->AccederParNumero(2);
  t->SauverCourantInutile();
  t->AccederParNumero(3);
  EXPECT_TRUE(t->RestaurerCourantInutile());
  EXPECT_EQ(t->NumeroArticleCourant(), 2u);
  EXPECT_FALSE(t->RestaurerCourantInutile());
}

}  // namespace
