#include <gtest/gtest.h>

#include "data/tables/TableKVO_LibelleCours.h"
#include "data/tables/TableKVO_Modalite.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

TEST(PonderationsTest, ValeurDureeEtIndexParValeur) {
  Owned<TXiPonderation> t(TXiPonderation::CreerTableIndexee());
  const uint32_t nul = Creer(t.get(), TypePonderation{0, 3, 0, false});
  const uint32_t deux = Creer(t.get(), TypePonderation{0, 2, 1, false});
  const uint32_t demi = Creer(t.get(), TypePonderation{0, 1, 2, false});
  const uint32_t deuxQuarts = Creer(t.get(), TypePonderation{0, 2, 4, false});
  ASSERT_NE(deuxQuarts, 0u);  // equal values, distinct keys of index 2
  EXPECT_EQ(t->NumeroArticleDeNumerateurEtDenominateur(1, 2), demi);
  EXPECT_EQ(t->NumeroArticleDeNumerateurEtDenominateur(2, 4), deuxQuarts);
  EXPECT_EQ(t->NumeroArticleDeNumerateurEtDenominateur(4, 8), 0u);
  EXPECT_EQ(t->Valeur(nul), 0.0);
  EXPECT_EQ(t->Valeur(999u), 1.0);
  EXPECT_EQ(t->Valeur(demi), 0.5);
  EXPECT_EQ(t->DureePonderee(TypeDuree(0.25), deux).EnReel(), 0.5);
  EXPECT_EQ(t->DureePonderee(TypeDuree(0.25), 999).EnReel(), 0.25);
  // the value index: ascending, 1/2 and 2/4 side by side
  TCardinalDynArray ordre;
  for (TypeIter<TypePonderation> it = t->FIndexParValeur->FromStart(); it.Suivant();) ordre.push_back(it.Numero());
  ASSERT_EQ(ordre.size(), 4u);
  EXPECT_EQ(ordre[0], nul);
  EXPECT_EQ((TCardinalDynArray{ordre[1], ordre[2]}), (TCardinalDynArray{demi, deuxQuarts}));
  EXPECT_EQ(ordre[3], deux);
}

TEST(PonderationsTest, NeutreEtPreExistantes) {
  Owned<TXiPonderation> t(TXiPonderation::CreerTableIndexee());
  const uint32_t neutre = Creer(t.get(), TypePonderation{0, 1, 1, false});
  const uint32_t pre = Creer(t.get(), TypePonderation{0, 1.25, 1, false});
  const uint32_t autre = Creer(t.get(), TypePonderation{0, 3, 1, false});
  EXPECT_EQ(Creer(t.get(), TypePonderation{0, 1, 1, false}), 0u);
  t->SetNumeroPonderationNeutre(neutre);
  t->AjouterPreExistants(pre);
  EXPECT_FALSE(t->EstModifiable(neutre));
  EXPECT_FALSE(t->EstSupprimable(neutre));
  EXPECT_TRUE(t->EstModifiable(pre));
  EXPECT_FALSE(t->EstSupprimable(pre));
  EXPECT_TRUE(t->EstSupprimable(autre));
  Owned<TXiPonderation> copie(TXiPonderation::CreerTableIndexee());
  copie->Assign(t.get());
  EXPECT_EQ(copie->NumeroPonderationNeutre(), neutre);
  EXPECT_TRUE(copie->EstPreExistant(pre));
  t->Vider();
  EXPECT_EQ(t->NumeroPonderationNeutre(), 0u);
  EXPECT_FALSE(t->EstPreExistant(pre));
}

TEST(ModalitesTest, ArticlesIntegresEtVider) {
  Owned<TXiModaliteVUV> vuv(TXiModaliteVUV::CreerTableIndexee());
  Owned<TXiModalite> t(TXiModalite::CreerTableIndexee(vuv.get()));
  t->InitialiserReferencement();
  TypeModaliteVUV mv{};
  mv.Code = QStringLiteral("XY");
  const uint32_t nv = Creer(vuv.get(), mv);
  TypeModalite m = t->NouvelArticle();
  EXPECT_EQ(m.NumeroModaliteVUV, 0u);
  const uint32_t vide = Creer(t.get(), m);
  m.Code = QStringLiteral("CG");
  m.NumeroModaliteVUV = nv;
  const uint32_t cg = Creer(t.get(), m);
  m.Code = QStringLiteral("AP");
  const uint32_t ap = Creer(t.get(), m);
  EXPECT_EQ(Creer(t.get(), m), 0u);  // same code
  t->SetNumeroArticleVide(vide);
  t->SetNumeroCG(cg);
  EXPECT_EQ(t->GetNumeroParCode(Type_ChaineCourte2(QStringLiteral("CG"))), cg);
  EXPECT_EQ(t->NumerosArticlesDeModaliteVUVNumero(nv), (TCardinalDynArray{cg, ap}));
  EXPECT_FALSE(t->EstSupprimable(vide));
  EXPECT_FALSE(t->EstModifiable(cg));
  EXPECT_TRUE(t->EstSupprimable(ap));
  EXPECT_THROW(vuv->DetruireCS(nv), EExceptionReferencementArticleSurSuppression);
  t->Vider();
  EXPECT_EQ(t->NumeroArticleVide(), 0u);
  EXPECT_EQ(t->NumeroCG(), 0u);
  EXPECT_FALSE(t->EstSupprimable(0));
}

TEST(LibellesCoursTest, PreExistantsEtRecherche) {
  Owned<TXiLibelleCours> t(TXiLibelleCours::CreerTableIndexee());
  const uint32_t general = Creer(t.get(), TypeLibelleCours{0, Type_ChaineCourte20(QStringLiteral("Cours"))});
  const uint32_t libre = Creer(t.get(), TypeLibelleCours{0, Type_ChaineCourte20(QStringLiteral("Atelier"))});
  EXPECT_EQ(Creer(t.get(), TypeLibelleCours{0, Type_ChaineCourte20(QStringLiteral("Cours"))}), 0u);
  t->AjouterPreExistants(general);
  EXPECT_EQ(t->NumeroArticleDeLibelle(Type_ChaineCourte20(QStringLiteral("Atelier"))), libre);
  EXPECT_FALSE(t->EstSupprimable(general));
  EXPECT_TRUE(t->EstModifiable(libre));
  Owned<TXiLibelleCours> copie(TXiLibelleCours::CreerTableIndexee());
  copie->Assign(t.get());
  EXPECT_TRUE(copie->EstPreExistant(general));
}

}  // namespace
