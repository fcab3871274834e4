#include <gtest/gtest.h>

#include "data/shared/TableTav_AlternanceVUV.h"
#include "data/shared/TableTav_ConstanteVUV.h"
#include "data/shared/TableTav_DisciplineVUV.h"
#include "data/shared/TableTav_MEFGEP.h"
#include "data/shared/TableTav_ModaliteVUV.h"
#include "data/shared/TableTav_SalleVUV.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

TypeMEFGEP MEF(const QString& ACode, const QString& ACode2, uint32_t AMEFStat4 = 0) {
  TypeMEFGEP m{};
  m.Code = ACode;
  m.Code2 = ACode2;
  m.NumeroMEFStat4 = AMEFStat4;
  return m;
}

}  // namespace

TEST(TablesVUV, MEFCodePairsAndStatisticalCodes) {
  Owned<TXiMEFStat4VUV> stats(TXiMEFStat4VUV::CreerTableIndexee());
  Owned<TXiMEFGEP> mefs(TXiMEFGEP::CreerTableIndexee(stats.get()));
  mefs->InitialiserReferencement();
  const uint32_t s = Creer(stats, TypeMEFStat4VUV{0, "2111", false});
  const uint32_t libre = Creer(stats, TypeMEFStat4VUV{0, "2112", true});
  EXPECT_EQ(Creer(stats, TypeMEFStat4VUV{0, "2111", true}), 0u);

  const uint32_t a = Creer(mefs, MEF("100", "A", s));
  const uint32_t b = Creer(mefs, MEF("100", "B"));
  EXPECT_TRUE(a && b);
  EXPECT_EQ(Creer(mefs, MEF("100", "a")), 0u);  // the same pair, case ignored
  EXPECT_EQ(mefs->NumeroArticleDeMEFsVUVParCodeEtCode2(Type_ChaineCourte6("100"), Type_ChaineCourte5("b")), b);
  EXPECT_EQ(mefs->NumeroArticleDeMEFsVUVParCodeEtCode2(Type_ChaineCourte6("100"), Type_ChaineCourte5("C")), 0u);
  const uint32_t c = Creer(mefs, MEF("200", "A"));
  EXPECT_EQ(mefs->NumerosArticlesDeMEFStat4Numero(0), (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(mefs->NumerosArticlesDeMEFStat4Numero(s), std::vector<uint32_t>{a});
  EXPECT_TRUE(mefs->NumerosArticlesDeMEFStat4Numero(libre).empty());
  // a missing statistical code is refused, table unchanged; a named one stays
  const uint32_t avant = mefs->NombreArticles();
  EXPECT_THROW(Creer(mefs, MEF("300", "A", 99)), EExceptionReferencementInvalide);
  EXPECT_EQ(mefs->NombreArticles(), avant);
  EXPECT_THROW(stats->DetruireCS(s), EExceptionReferencementArticleSurSuppression);
  stats->DetruireCS(libre);

  uint32_t n = 7;
  EXPECT_TRUE(stats->Existe("21119999", n));  // its first four characters
  EXPECT_EQ(n, s);
  EXPECT_FALSE(stats->Existe("2113", n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(stats->NumeroArticleDeMEFsStat4VUVParCode(Type_ChaineCourte4("2111")), s);
}

TEST(TablesVUV, LookupsIgnoreCaseAndCodesDifferingByCaseCollide) {
  Owned<TXiAlternanceVUV> alternances(TXiAlternanceVUV::CreerTableIndexee());
  const uint32_t q = Creer(alternances, TypeAlternanceVUV{0, "Qa", 18, "Q", "Quinzaine", "Quinzaine A"});
  EXPECT_EQ(Creer(alternances, TypeAlternanceVUV{0, "QA", 18, "Q", "", ""}), 0u);
  EXPECT_EQ(alternances->NumeroArticleDeCode(Type_ChaineCourte3("qa")), q);
  EXPECT_EQ(alternances->NumeroArticleDeCode(Type_ChaineCourte3("QB")), 0u);

  Owned<TXiDisciplineVUV> disciplines(TXiDisciplineVUV::CreerTableIndexee());
  const uint32_t d = Creer(disciplines, TypeDisciplineVUV{0, "MATHS", "Maths"});
  EXPECT_EQ(Creer(disciplines, TypeDisciplineVUV{0, "maths", "Autre"}), 0u);
  EXPECT_EQ(disciplines->NumeroArticleDeNom(Type_ChaineCourte5("Maths")), d);
  // a text longer than its capacity is cut
  const uint32_t longue = Creer(disciplines, TypeDisciplineVUV{0, "PHYSIQUE", "Physique-chimie"});
  EXPECT_EQ(disciplines->Get(longue).Nom.EnChaine(), "PHYSI");
  EXPECT_EQ(disciplines->Get(longue).Libelle.EnChaine(), "Physique-c");

  Owned<TXiModaliteVUV> modalites(TXiModaliteVUV::CreerTableIndexee());
  const uint32_t m = Creer(modalites, TypeModaliteVUV{0, "CG", true, false});
  EXPECT_EQ(Creer(modalites, TypeModaliteVUV{0, "cg", false, false}), 0u);
  EXPECT_EQ(modalites->NumeroArticleDeCode(Type_ChaineCourte2("Cg")), m);
  EXPECT_EQ(modalites->NumeroArticleParCode(Type_ChaineCourte2("cG")), m);

  Owned<TXiSalleVUV> salles(TXiSalleVUV::CreerTableIndexee());
  const uint32_t s = Creer(salles, TypeSalleVUV{0, "Salle 101", false});
  EXPECT_EQ(Creer(salles, TypeSalleVUV{0, "SALLE 101", true}), 0u);
  EXPECT_EQ(salles->NumeroArticleDeNom(Type_ChaineCourte15("salle 101")), s);
  EXPECT_TRUE(salles->EstModifiable(s) && salles->EstSupprimable(s));
}

TEST(TablesVUV, ConstantsTakeAnyNumberOfArticles) {
  Owned<TXiConstanteVUV> constantes(TXiConstanteVUV::CreerTableIndexee());
  TypeConstanteVUV c{};
  c.NombreSemainesAnnuelles = 36;
  c.SequenceEtDuree[24] = {1020, 55};
  EXPECT_NE(Creer(constantes, c), 0u);
  EXPECT_NE(Creer(constantes, c), 0u);
  EXPECT_EQ(constantes->NombreArticles(), 2u);
  EXPECT_EQ(constantes->NombreIndexesComparaison(), 1);  // the ident index only
  EXPECT_EQ(constantes->Get(2).SequenceEtDuree[24].Duree, 55u);
  EXPECT_EQ(constantes->NouvelArticle().SequenceEtDuree[0].HeureDebut, 0u);
}
