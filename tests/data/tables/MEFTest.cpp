#include <gtest/gtest.h>

#include "data/shared/TableTav_Site.h"
#include "data/tables/TableKVO_MEF.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TMEFTest : ::testing::Test {
  TMEFTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{MEFs.get(), Liens.get(), Paires.get(),
                                                                          Programme.get(), Divisions.get()})
      t->InitialiserReferencement();
    Ponderations->SetNumeroPonderationNeutre(Creer(Ponderations.get(), TypePonderation{0, 1, 1, false}));
    for (const char* code : {"MATHS", "ALG", "GEO"}) {
      TypeMatiere m = Matieres->NouvelArticle();
      m.Code = code;
      (void)Creer(Matieres.get(), m);
    }
    for (int i = 0; i < 8; ++i) {
      TypeMEFGEP g{};
      g.Code = QString::number(i);
      (void)Creer(MEFsGEP.get(), g);
      TypeDivisionVUV d{};
      d.Ident = DivisionsVUV->GetIdentValide();
      d.Nom = QString::number(i);
      (void)DivisionsVUV->CreerArticle(d);
      TypeMatiereVUV mv{};
      mv.Code = QString::number(i);
      mv.Matricule = QString::number(i);
      (void)Creer(MatieresVUV.get(), mv);
    }
  }
  uint32_t MEF(const QString& ACode, const QString& ACode2, uint32_t ANiveau = 0) {
    TypeMEF m = MEFs->NouvelArticle();
    m.Code = ACode;
    m.Code2 = ACode2;
    m.NumeroNiveau = ANiveau;
    return Creer(MEFs.get(), m);
  }
  // A link of that subject in that MEF, its own mother unless AMere.
  uint32_t Lien(uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0, bool ADesactivee = false) {
    TypeRelationMatiereMEF l = Liens->NouvelArticle();
    l.NumeroMEF = AMEF;
    l.NumeroMatiere = AMatiere;
    l.Desactivee = ADesactivee;
    l.NumeroRelationMere = AMere;
    const uint32_t n = Creer(Liens.get(), l);
    if (AMere) {
      (void)Creer(Paires.get(), TypeRelationRelationsMatiereMEF{0, AMere, n});
    } else {
      l = Liens->Get(n);
      l.NumeroRelationMere = n;
      Liens->ModifierCS(n, l);
    }
    return n;
  }

  Owned<TParametresPrevisionnel> Previsionnel{Create<TParametresPrevisionnel>()};
  Owned<TXiMEFStat4VUV> MEFStat4{TXiMEFStat4VUV::CreerTableIndexee()};
  Owned<TXiMEFGEP> MEFsGEP{TXiMEFGEP::CreerTableIndexee(MEFStat4.get())};
  Owned<TXiNiveau> Niveaux{TXiNiveau::CreerTableIndexee()};
  Owned<TXiDiscipline> Disciplines{TXiDiscipline::CreerTableIndexee(nullptr)};
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiPonderation> Ponderations{TXiPonderation::CreerTableIndexee()};
  Owned<TXiMatiereVUV> MatieresVUV{TXiMatiereVUV::CreerTableIndexee(nullptr)};
  Owned<TXiDivisionVUV> DivisionsVUV{TXiDivisionVUV::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiMEF> MEFs{TXiMEF::CreerTableIndexee(MEFsGEP.get(), Niveaux.get(), Previsionnel.get())};
  Owned<TXiRelationMatiereMEF> Liens{TXiRelationMatiereMEF::CreerTableIndexee(
      Disciplines.get(), Matieres.get(), MEFs.get(), Ponderations.get(), Previsionnel.get())};
  Owned<TXiRelationRelationsMatiereMEF> Paires{TXiRelationRelationsMatiereMEF::CreerTableIndexee(Liens.get())};
  Owned<TXiRelationMatiereMEFGEP> Programme{
      TXiRelationMatiereMEFGEP::CreerTableIndexee(MatieresVUV.get(), MEFsGEP.get())};
  Owned<TXiRelationDivisionMEFGEP> Divisions{
      TXiRelationDivisionMEFGEP::CreerTableIndexee(DivisionsVUV.get(), MEFsGEP.get())};
  const uint32_t Maths = 1, Algebre = 2, Geometrie = 3;
};

TEST_F(TMEFTest, MEFParCodesEtNiveau) {
  EXPECT_EQ(MEFs->NouvelArticle().EffectifParClasse, 30u);
  Previsionnel->SetNombreElevesParClasseParDefaut(28);
  EXPECT_EQ(MEFs->NouvelArticle().EffectifParClasse, 28u);
  TypeNiveau n = Niveaux->NouvelArticle();
  n.Libelle = QStringLiteral("Seconde");
  const uint32_t niveau = Creer(Niveaux.get(), n);
  const uint32_t b = MEF("2NDB", "1", niveau), a = MEF("2NDA", "1", niveau), a2 = MEF("2NDA", "2");
  EXPECT_EQ(MEF("2NDA", "1"), 0u);
  EXPECT_EQ(MEFs->NumeroArticleDesParCodes(Type_ChaineCourte6("2NDA"), Type_ChaineCourte5("2")), a2);
  EXPECT_EQ(MEFs->NumeroArticleDesParCodes(Type_ChaineCourte6("2NDA"), Type_ChaineCourte5("3")), 0u);
  EXPECT_EQ(MEFs->NumeroArticleDesParCodes(Type_ChaineCourte6("2NDC"), Type_ChaineCourte5("1")), 0u);
  EXPECT_EQ(MEFs->NumerosArticlesDeNiveauNumero(niveau), (TCardinalDynArray{a, b}));
  EXPECT_EQ(MEFs->NumeroNiveau(b), niveau);
  EXPECT_EQ(MEFs->NumeroNiveau(999), 0u);
  TypeMEF m = MEFs->Get(b);
  m.NumeroMEFGEP = 4;
  MEFs->ModifierCS(b, m);
  EXPECT_EQ(MEFs->NumeroMEFDeMEFGEPNumero(4), b);
  EXPECT_EQ(MEFs->NumerosArticlesDeMEFGEPNumero(4), (TCardinalDynArray{b}));
  EXPECT_THROW(MEFsGEP->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TMEFTest, LiensMatieresEtSousMatieres) {
  const TypeRelationMatiereMEF n = Liens->NouvelArticle();
  EXPECT_EQ(n.EffectifParGroupe, 15u);
  EXPECT_EQ(n.NumeroPonderation, Ponderations->NumeroPonderationNeutre());
  EXPECT_EQ(n.ModaliteDElection, TypeModaliteDElection::SansModalite);
  const uint32_t mef = MEF("1ERE", "1"), vide = MEF("TERM", "1");
  const uint32_t maths = Lien(mef, Maths);
  const uint32_t algebre = Lien(mef, Algebre, maths);
  const uint32_t geometrie = Lien(mef, Geometrie, maths, true);
  const uint32_t seul = Lien(vide, Geometrie);
  uint32_t matiere = 9, sous = 9;
  Liens->MatieresDeRelationMatiereMEF(999, matiere, sous);
  EXPECT_EQ((std::pair{matiere, sous}), (std::pair{0u, 0u}));
  Liens->MatieresDeRelationMatiereMEF(maths, matiere, sous);
  EXPECT_EQ((std::pair{matiere, sous}), (std::pair{Maths, Maths}));
  Liens->MatieresDeRelationMatiereMEF(algebre, matiere, sous);
  EXPECT_EQ((std::pair{matiere, sous}), (std::pair{Maths, Algebre}));
  // the flags of the MEF's links
  using E = std::vector<uint32_t>;
  EXPECT_EQ(Paires->EnsembleRelationMatiereMEFDeMEFNumero(mef, false, false).Items(), (E{algebre}));
  EXPECT_EQ(Paires->EnsembleRelationMatiereMEFDeMEFNumero(mef, true, false).Items(), (E{maths, algebre}));
  EXPECT_EQ(Paires->EnsembleRelationMatiereMEFDeMEFNumero(mef, false, true).Items(), (E{algebre, geometrie}));
  EXPECT_EQ(Paires->EnsembleRelationMatiereMEFDeMEFNumero(mef, true, true).Items(), (E{maths, algebre, geometrie}));
  EXPECT_TRUE(Paires->EnsembleRelationMatiereMEFDeMEFNumero(999, true, true).Items().empty());
  EXPECT_EQ(Paires->NombreFillesDeRelationMatiereMEFNumero(maths), 2u);
  EXPECT_EQ(Paires->NombreFillesDeRelationMatiereMEFNumero(algebre), 0u);
  EXPECT_FALSE(Paires->RelationMereSansFille(maths));
  EXPECT_FALSE(Paires->RelationMereSansFille(algebre));
  EXPECT_TRUE(Paires->RelationMereSansFille(seul));
  EXPECT_FALSE(Paires->RelationMereSansFille(999));
  EXPECT_EQ(Liens->NumerosArticlesDeRelationMereNumero(maths), (TCardinalDynArray{maths, algebre, geometrie}));
  // a daughter has one mother
  EXPECT_EQ(Creer(Paires.get(), TypeRelationRelationsMatiereMEF{0, seul, algebre}), 0u);
  EXPECT_NE(Paires->NumeroArticleDeRelationFilleNumero(algebre), 0u);
  EXPECT_THROW(Liens->DetruireCS(algebre), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(MEFs->DetruireCS(mef), EExceptionReferencementArticleSurSuppression);
  // filtered lists
  EXPECT_EQ(Liens->NumerosArticlesDeMatiereNumero(Geometrie), (TCardinalDynArray{geometrie, seul}));
  EXPECT_EQ(Liens->NumerosArticlesDeMatiereNumeroDEffectifParGroupe(Geometrie, 15), (TCardinalDynArray{geometrie, seul}));
  EXPECT_EQ(Liens->NumerosArticlesDeMEFNumeroEtEffectif(mef, 0).size(), 3u);
  EXPECT_TRUE(Liens->NumerosArticlesDeMatiereNumeroDeDiscipline(Geometrie, 5).empty());
}

TEST_F(TMEFTest, ProgrammeEtDivisionsVUV) {
  using enum TypeModaliteDElection;
  const uint32_t l = Creer(Programme.get(), TypeRelationMatiereMEFGEP{0, 2, 5, 8, 0, 0, 4, Obligatoire});
  EXPECT_NE(Creer(Programme.get(), TypeRelationMatiereMEFGEP{0, 2, 5, 8, 0, 0, 0, Facultative}), 0u);
  EXPECT_EQ(Creer(Programme.get(), TypeRelationMatiereMEFGEP{0, 2, 5, 6, 0, 0, 0, Obligatoire}), 0u);
  EXPECT_EQ(Programme->NumeroArticleDeMatiereGEPMEFGEPEtModalite(2, 5, Obligatoire), l);
  EXPECT_EQ(Programme->NumerosArticlesDeMEFNumero(5).size(), 2u);
  EXPECT_TRUE(Divisions->NumerosMEFDeDivisionNumero(1).empty());
  for (uint32_t mef : {7u, 3u}) (void)Creer(Divisions.get(), TypeRelationDivisionMEFGEP{0, 1, mef});
  (void)Creer(Divisions.get(), TypeRelationDivisionMEFGEP{0, 2, 3});
  EXPECT_EQ(Divisions->NumerosMEFDeDivisionNumero(1), (TCardinalDynArray{3, 7}));
  EXPECT_EQ(Divisions->NumerosDivisionsDeMEFNumero(3), (TCardinalDynArray{1, 2}));
  EXPECT_NE(Divisions->NumeroArticleDeDivisionVUVEtMEFGEP(2, 3), 0u);
  EXPECT_THROW(DivisionsVUV->DetruireCS(1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(MEFsGEP->DetruireCS(5), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
