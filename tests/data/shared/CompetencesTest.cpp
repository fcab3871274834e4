#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_RelationPalierPilierDeCompetence.h"
#include "data/shared/TableTav_SousItem.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The reference of competences from the pillars down to the sub-items.
struct TCompetences : ::testing::Test {
  TCompetences() {
    FElements->InitialiserReferencement();
    FCompetences->InitialiserReferencement();
    FRelations->InitialiserReferencement();
    FSousItems->InitialiserReferencement();
  }
  uint32_t Pilier(const QString& ACode) {
    return Creer(FPiliers.get(), TypePilierDeCompetence{0, TypeOrigineCreationPilier::OCPIL_Utilisateur, ACode, ACode,
                                                        {}, int32_t(FPiliers->NombreArticles() + 1)});
  }
  uint32_t Element(uint32_t APilier, int32_t AOrdre) {
    return Creer(FElements.get(), TypeElementPilierDeCompetence{0, APilier, AOrdre, QString::number(AOrdre), {}});
  }
  uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString& AId, const QString& ACode = QString()) {
    TypeCompetence c = FCompetences->NouvelArticle();
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.IDCompetence = AId;
    c.CodeReference = ACode;
    return Creer(FCompetences.get(), c);
  }
  uint32_t Palier(const QString& ALibelle, int32_t AOrdre) {
    return Creer(FPaliers.get(), TypePalier{0, ALibelle, ALibelle, AOrdre, {}});
  }
  uint32_t SousItem(uint32_t ACompetence, uint32_t APalier, const QString& ALibelle, const QString& ACode) {
    TypeSousItem s = FSousItems->NouvelArticle();
    s.NumeroCompetence = ACompetence;
    s.NumeroPalier = APalier;
    s.Libelle = ALibelle;
    s.Code = ACode;
    return Creer(FSousItems.get(), s);
  }

  Owned<TXiPilierDeCompetence> FPiliers{TXiPilierDeCompetence::CreerTableIndexee()};
  Owned<TXiElementPilierDeCompetence> FElements{TXiElementPilierDeCompetence::CreerTableIndexee(FPiliers.get())};
  Owned<TXiCompetence> FCompetences{TXiCompetence::CreerTableIndexee(FElements.get())};
  Owned<TXiPalier> FPaliers{TXiPalier::CreerTableIndexee()};
  Owned<TXiRelationPalierPilierDeCompetence> FRelations{
      TXiRelationPalierPilierDeCompetence::CreerTableIndexee(FPaliers.get(), FPiliers.get())};
  Owned<TXiSousItem> FSousItems{TXiSousItem::CreerTableIndexee(FCompetences.get(), FPaliers.get())};
};

TEST_F(TCompetences, LesCompetencesDansLOrdreDeLeurElement) {
  const uint32_t pilier = Pilier("P1");
  const uint32_t e2 = Element(pilier, 2), e1 = Element(pilier, 1);
  const uint32_t c3 = Competence(e1, 3, "C3", "a");
  const uint32_t cneg = Competence(e1, -1, "CN", "c");
  const uint32_t c1 = Competence(e1, 1, "C1", "b");
  const uint32_t d0 = Competence(e2, 0, "D0");
  EXPECT_EQ(FCompetences->NumeroArticlesSelonOrdreDElement(e1), (TCardinalDynArray{c1, c3}));  // from rank 0
  EXPECT_EQ(FCompetences->NumeroArticlesSelonOrdreDePilier(pilier), (TCardinalDynArray{c1, c3, d0}));
  EXPECT_EQ(FCompetences->NumerosArticlesDElementPilierDeCompetenceNumero(e1), (TCardinalDynArray{c3, c1, cneg}));
  EXPECT_EQ(FCompetences->NumeroArticleDElementPilierDeCompetenceEtOrdre(e1, -1), cneg);
  EXPECT_EQ(FCompetences->NumeroArticleDIdCompetence("c1"), c1);
  EXPECT_EQ(FCompetences->NumeroArticleDIdCompetence("C9"), 0u);
  // unique rank within an element, unique identifier, the empty one included
  EXPECT_EQ(Competence(e1, 3, "C4"), 0u);
  EXPECT_EQ(Competence(e1, 4, "C3"), 0u);
  EXPECT_NE(Competence(e1, 5, ""), 0u);
  EXPECT_EQ(Competence(e1, 6, ""), 0u);
  EXPECT_THROW(Competence(0, 7, "C7"), EExceptionReferencementInvalide);
  EXPECT_THROW(FElements->DetruireCS(e2), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FCompetences->NumeroArticlesSelonOrdreDElement(999).empty());
}

TEST_F(TCompetences, UneCompetenceDUnPilierIntegreEstProtegee) {
  const uint32_t math = Pilier("MATH"), libre = Pilier("LIBRE");
  const uint32_t em = Element(math, 1), el = Element(libre, 1);
  const uint32_t cm = Competence(em, 1, "M"), cl = Competence(el, 1, "L");
  EXPECT_FALSE(FCompetences->EstModifiable(cm));
  EXPECT_FALSE(FCompetences->EstSupprimable(cm));
  EXPECT_TRUE(FCompetences->EstModifiable(cl) && FCompetences->EstSupprimable(cl));
  EXPECT_TRUE(FCompetences->EstSupprimable(999));  // no competence: nothing to protect
  // a named pillar element cannot be deleted
  EXPECT_FALSE(FElements->EstSupprimable(em));
}

TEST_F(TCompetences, LesPaliersEtLeursPiliers) {
  EXPECT_EQ(FPaliers->GetNumeroPalierCollege(), 0u);
  EXPECT_FALSE(FPaliers->EstDeNiveauCollege(0));
  const uint32_t lycee = Palier("Palier Lycée", 2);
  const uint32_t vide = Palier("Sans pilier", 0);
  const uint32_t college = Palier("Palier Collège", 1);
  const uint32_t autre = Palier("Autre", 1);
  EXPECT_EQ(FPaliers->GetNumeroPalierCollege(), college);
  EXPECT_TRUE(FPaliers->EstDeNiveauCollege(college));
  EXPECT_FALSE(FPaliers->EstDeNiveauCollege(lycee));
  EXPECT_TRUE(FPaliers->EstDeNiveauLycee(lycee));
  EXPECT_EQ(FPaliers->NumerosArticlesTriesParOrdre(), (TCardinalDynArray{vide, college, autre, lycee}));
  EXPECT_EQ(Palier("palier lycée", 5), 0u);
  EXPECT_EQ(FPaliers->NumeroArticleDeCode("Autre"), autre);

  const uint32_t math = Pilier("MATH"), lve = Pilier("LVE-A2"), infcom = Pilier("INFCOM"), civiq = Pilier("CIVIQ");
  auto lien = [&](uint32_t APalier, uint32_t APilier) {
    return Creer(FRelations.get(), TypeRelationPalierPilierDeCompetence{0, APalier, APilier});
  };
  const uint32_t lLyceeInfcom = lien(lycee, infcom);
  const uint32_t lCollegeCiviq = lien(college, civiq);
  const uint32_t lCollegeLve = lien(college, lve);
  const uint32_t lCollegeMath = lien(college, math);
  const uint32_t lAutreMath = lien(autre, math);
  // used levels keep the levels' order; the level without pillar is left out
  EXPECT_EQ(FRelations->NumerosPaliersUtilises(), (TCardinalDynArray{college, autre, lycee}));
  EXPECT_EQ(FRelations->NumerosArticlesParDefautDeNiveauCollege(),
            (TCardinalDynArray{lCollegeCiviq, lCollegeLve, lCollegeMath}));
  EXPECT_EQ(FRelations->NumerosArticlesParDefautDeNiveauLycee(), (TCardinalDynArray{lLyceeInfcom}));
  EXPECT_EQ(FRelations->NumeroArticleDePilierLVENiveauA2(), lCollegeLve);
  EXPECT_EQ(FRelations->NumeroArticleDePilierLVENiveauB1(), 0u);  // linked to the lower level only
  EXPECT_EQ(FRelations->NumeroArticleDePilierB2INiveauLycee(), lLyceeInfcom);
  EXPECT_EQ(FRelations->NumeroArticleDePilierB2INiveauCollege(), 0u);
  EXPECT_EQ(FRelations->NumerosPaliersDePilierDeCompetenceNumero(math), (TCardinalDynArray{college, autre}));
  EXPECT_EQ(FRelations->NumerosArticlesDePilierDeCompetenceNumero(math), (TCardinalDynArray{lCollegeMath, lAutreMath}));
  EXPECT_THROW(FPaliers->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TCompetences, LeCodeUniqueDUnSousItem) {
  // numbers 12 and 3 as in the examples
  for (int i = 1; i <= 11; ++i) Competence(Element(Pilier(QStringLiteral("P%1").arg(i)), 1), 1, QString::number(i));
  const uint32_t competence = Competence(Element(Pilier("P12"), 1), 1, "12");
  Palier("A", 1);
  Palier("B", 2);
  const uint32_t palier = Palier("C", 3);
  ASSERT_EQ(competence, 12u);
  ASSERT_EQ(palier, 3u);
  EXPECT_EQ(FSousItems->GetCodeUnique(competence, palier), QStringLiteral("12.3.1"));
  SousItem(competence, palier, "Un", FSousItems->GetCodeUnique(competence, palier));
  SousItem(competence, palier, "Deux", "12.3.2");  // typed by hand in the same form
  EXPECT_EQ(FSousItems->GetCodeUnique(competence, palier), QStringLiteral("12.3.3"));
  EXPECT_EQ(SousItem(competence, palier, "Trois", "12.3.2"), 0u);  // the code is unique
  EXPECT_EQ(SousItem(competence, palier, "deux", "x"), 0u);        // so is the label per competence and level
  const uint32_t autrePalier = SousItem(competence, 1, "Deux", "12.1.1");
  ASSERT_NE(autrePalier, 0u);
  EXPECT_EQ(FSousItems->NumerosArticlesDeCompetenceNumero(competence), (TCardinalDynArray{autrePalier, 1, 2}));
  EXPECT_EQ(FSousItems->NumerosArticlesDeCompetenceEtPalier(competence, palier), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(FSousItems->NumerosArticlesDePalierNumero(1), (TCardinalDynArray{autrePalier}));
  EXPECT_EQ(FSousItems->NumeroArticleDeLibelleEtCompetenceEtPalier("Deux", competence, 1), autrePalier);
  EXPECT_EQ(FSousItems->NumerosArticlesDePilierEtPalier(12, palier), (TCardinalDynArray{1, 2}));
  EXPECT_THROW(SousItem(competence, 0, "Zéro", "z"), EExceptionReferencementInvalide);
  EXPECT_THROW(FCompetences->DetruireCS(competence), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
