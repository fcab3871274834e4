#include <gtest/gtest.h>

#include "data/shared/TableTav_ElementPilierDeCompetence.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TPiliers {
  Owned<TXiPilierDeCompetence> Piliers{TXiPilierDeCompetence::CreerTableIndexee()};
  Owned<TXiElementPilierDeCompetence> Elements{TXiElementPilierDeCompetence::CreerTableIndexee(Piliers.get())};
  int32_t FOrdre = 0;
  TPiliers() { Elements->InitialiserReferencement(); }
  uint32_t Pilier(const QString& ACode) {
    return Creer(Piliers, TypePilierDeCompetence{0, TypeOrigineCreationPilier::OCPIL_Utilisateur, ACode, ACode, {}, ++FOrdre});
  }
  uint32_t Element(uint32_t APilier, int32_t AOrdre, const QString& ACode) {
    return Creer(Elements, TypeElementPilierDeCompetence{0, APilier, AOrdre, ACode, {}});
  }
};

}  // namespace

TEST(TableTav_PilierDeCompetence, ReservedCodesAreComparedExactly) {
  TPiliers p;
  const uint32_t math = p.Pilier("MATH");
  const uint32_t casse = p.Pilier("Math ");  // index 2 ignores case, not the blank
  const uint32_t autre = p.Pilier("math2");
  ASSERT_TRUE(math && casse && autre);
  EXPECT_EQ(p.Pilier("math"), 0u);  // index 2: case ignored
  EXPECT_FALSE(p.Piliers->EstModifiable(math));
  EXPECT_FALSE(p.Piliers->EstSupprimable(math));
  EXPECT_TRUE(p.Piliers->EstModifiable(casse) && p.Piliers->EstSupprimable(casse));
  EXPECT_THROW(p.Piliers->LePilierEstEditable(99), EExceptionArticleInexistant);
  for (const char* code : cCodesPiliersReserves) {
    TPiliers q;
    EXPECT_FALSE(q.Piliers->LePilierEstEditable(q.Pilier(QString::fromUtf8(code)))) << code;
  }
  const uint32_t e = p.Element(math, 1, "M1");
  const uint32_t f = p.Element(autre, 1, "A1");
  EXPECT_FALSE(p.Elements->EstModifiable(e));
  EXPECT_FALSE(p.Elements->EstSupprimable(e));
  EXPECT_TRUE(p.Elements->EstModifiable(f) && p.Elements->EstSupprimable(f));
  // an element needs its pillar, and a pillar with elements stays
  const uint32_t avant = p.Elements->NombreArticles();
  EXPECT_THROW(p.Element(0, 2, "X"), EExceptionReferencementInvalide);
  EXPECT_THROW(p.Element(99, 2, "X"), EExceptionReferencementInvalide);
  EXPECT_EQ(p.Elements->NombreArticles(), avant);
  EXPECT_EQ(p.Element(autre, 1, "A2"), 0u);  // the same pillar and order
  EXPECT_THROW(p.Piliers->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
  // order unique
  EXPECT_EQ(Creer(p.Piliers, TypePilierDeCompetence{0, {}, "Z", "", "", 1}), 0u);
  EXPECT_EQ(p.Piliers->GetNumeroParOrdre(1), math);
  EXPECT_EQ(p.Piliers->NumeroArticleDOrdre(2), casse);
}

TEST(TableTav_PilierDeCompetence, B2IAndDefaultLists) {
  TPiliers p;
  EXPECT_EQ(p.Piliers->GetNumeroTypeB2I(TTypeB2I::tb2iCollege), 0u);
  EXPECT_TRUE(p.Piliers->NumerosArticlesParDefautDeNiveauLycee().empty());
  const uint32_t civiq = p.Pilier("CIVIQ");
  const uint32_t math = p.Pilier("MATH");
  EXPECT_EQ(p.Piliers->NumerosArticlesParDefautDeNiveauCollege(), (std::vector<uint32_t>{math, civiq}));
  const uint32_t b2i = p.Pilier("b2i collège");
  EXPECT_EQ(p.Piliers->GetNumeroTypeB2I(TTypeB2I::tb2iCollege), b2i);  // case and accents ignored
  EXPECT_EQ(p.Piliers->GetNumeroTypeB2I(TTypeB2I::tb2iLycee), 0u);
  EXPECT_EQ(p.Piliers->GetNumeroTypeB2I(TTypeB2I::tb2iAucun), 0u);
  EXPECT_TRUE(p.Piliers->LePilierDeCompetenceEstB2I(b2i));
  EXPECT_FALSE(p.Piliers->LePilierDeCompetenceEstB2I(math));
  EXPECT_TRUE(p.Piliers->LePilierEstEditable(b2i));  // not the reserved spelling
  EXPECT_EQ(p.Piliers->GetNumeroParCode(" Math ", true), math);
  EXPECT_EQ(p.Piliers->GetNumeroParCode("Math", false), math);
  EXPECT_EQ(p.Piliers->GetNumeroParCode("b2i college", false), 0u);  // accents count without the ASCII search
  const uint32_t infcom = p.Pilier("INFCOM");
  EXPECT_EQ(p.Piliers->NumerosArticlesParDefautDeNiveauLycee(), std::vector<uint32_t>{infcom});
  EXPECT_EQ(p.Piliers->NumerosArticlesParDefautDeNiveauCollege(), (std::vector<uint32_t>{math, infcom, civiq}));
}

TEST(TableTav_ElementPilierDeCompetence, OrdersFromZeroAndElementsOfOnePillar) {
  TPiliers p;
  const uint32_t a = p.Pilier("A");
  const uint32_t b = p.Pilier("B");
  const uint32_t e2 = p.Element(a, 2, "R1");
  const uint32_t e0 = p.Element(a, 0, "R4");
  const uint32_t e1 = p.Element(a, 1, "R3");
  const uint32_t em = p.Element(a, -1, "R2");
  p.Element(b, 0, "R0");
  p.Element(b, 5, "R5");
  EXPECT_EQ(p.Elements->NumeroArticlesDePilieTrieeParOrdre(a), (std::vector<uint32_t>{e0, e1, e2}));
  EXPECT_EQ(p.Elements->NumerosArticlesDePilierDeCompetenceNumero(a), (std::vector<uint32_t>{e2, em, e1, e0}));
  EXPECT_EQ(p.Elements->NumeroArticleDePilierEtOrdre(a, -1), em);
  EXPECT_EQ(p.Elements->NumeroArticleDePilierEtOrdre(b, 1), 0u);
  EXPECT_TRUE(p.Elements->NumeroArticlesDePilieTrieeParOrdre(99).empty());
}
