#include <gtest/gtest.h>

#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The VUV teachers, groups and divisions with two establishments (the main
// one second by number, first by rank) and the empty contract registered.
struct TPersonnesVUV : ::testing::Test {
  TPersonnesVUV() {
    FProfesseurs->InitialiserReferencement();
    FGroupes->InitialiserReferencement();
    FDivisions->InitialiserReferencement();
    FSecondaire = Etablissement(TypeRangEtablissement::Et_Secondaire);
    FPrincipal = Etablissement(TypeRangEtablissement::Et_Principal);
    FContrats->SetNumeroArticleVide(Creer(FContrats.get(), TypeContrat{}));
    TypeContrat prive{};
    prive.Code = "P";
    FPrive = Creer(FContrats.get(), prive);
  }
  uint32_t Etablissement(TypeRangEtablissement ARang) {
    TypeEtablissementBase e = FEtablissements->NouvelArticle();
    e.Rang = ARang;
    return Creer(FEtablissements.get(), e);
  }
  uint32_t Professeur(uint32_t AEtablissement, const char* AIndividu, const char* ANom, const char* APrenom) {
    TypeProfesseurVUV p = FProfesseurs->NouvelArticle();
    p.NumeroEtablissementBase = AEtablissement;
    p.NumeroIndividu = AIndividu;
    p.Nom = ANom;
    p.Prenom = APrenom;
    return Creer(FProfesseurs.get(), p);
  }
  uint32_t Division(uint32_t AEtablissement, const char* ANom, bool APartie) {
    TypeDivisionVUV d = FDivisions->NouvelArticle();
    d.NumeroEtablissementBase = AEtablissement;
    d.Nom = ANom;
    d.Partie = APartie;
    return Creer(FDivisions.get(), d);
  }

  Owned<TXiDisciplineVUV> FDisciplines{TXiDisciplineVUV::CreerTableIndexee()};
  Owned<TXiEtablissementBase> FEtablissements{TXiEtablissementBase::CreerTableIndexee(nullptr)};
  Owned<TXiContrat> FContrats{TXiContrat::CreerTableIndexee()};
  Owned<TXiProfesseurVUV> FProfesseurs{TXiProfesseurVUV::CreerTableIndexee(FDisciplines.get(), FEtablissements.get())};
  Owned<TXiGroupeVUV> FGroupes{TXiGroupeVUV::CreerTableIndexee(FContrats.get(), FEtablissements.get())};
  Owned<TXiDivisionVUV> FDivisions{
      TXiDivisionVUV::CreerTableIndexee(FContrats.get(), FProfesseurs.get(), FEtablissements.get())};
  uint32_t FSecondaire = 0, FPrincipal = 0, FPrive = 0;
};

TEST_F(TPersonnesVUV, LesNouveauxArticlesPrennentLEtablissementPrincipal) {
  const TypeProfesseurVUV p = FProfesseurs->NouvelArticle();
  EXPECT_EQ(p.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(p.NumeroDiscipline, 0u);
  EXPECT_EQ(p.TypeRessourceProf, TypeRessourceProfesseur::RP_Epp);
  const TypeGroupeVUV g = FGroupes->NouvelArticle();
  EXPECT_EQ(g.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(g.NumeroContrat, FContrats->NumeroArticleVide());
  const TypeDivisionVUV d = FDivisions->NouvelArticle();
  EXPECT_EQ(d.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(d.NumeroContrat, FContrats->NumeroArticleVide());
  EXPECT_EQ(d.NumeroProfPrincipal, 0u);
  EXPECT_NE(FContrats->NumeroArticleVide(), 0u);
  // a contract and an establishment are required, a main teacher is not
  TypeGroupeVUV sansContrat = g;
  sansContrat.NumeroContrat = 0;
  EXPECT_THROW(Creer(FGroupes.get(), sansContrat), EExceptionReferencementInvalide);
  TypeDivisionVUV sansEtablissement = d;
  sansEtablissement.NumeroEtablissementBase = 0;
  EXPECT_THROW(Creer(FDivisions.get(), sansEtablissement), EExceptionReferencementInvalide);
  TypeProfesseurVUV autreDiscipline = p;
  autreDiscipline.NumeroDiscipline = 5;
  EXPECT_THROW(Creer(FProfesseurs.get(), autreDiscipline), EExceptionReferencementInvalide);
}

TEST_F(TPersonnesVUV, LesProfesseursSontUniquesParNumeroIndividuDansUnEtablissement) {
  const uint32_t a = Professeur(FPrincipal, "0002", "Durand", "Marie");
  const uint32_t b = Professeur(FPrincipal, "0001", "Durand", "Marie");  // a homonym
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Professeur(FPrincipal, "0001", "Autre", "Nom"), 0u);
  const uint32_t c = Professeur(FSecondaire, "0001", "Durand", "Marie");  // another establishment
  ASSERT_NE(c, 0u);
  EXPECT_EQ(FProfesseurs->NumeroArticleDEtablissementEtNumeroIndividu(FPrincipal, "0001"), b);
  EXPECT_EQ(FProfesseurs->NumeroArticleDEtablissementEtNumeroIndividu(FSecondaire, "0001"), c);
  EXPECT_EQ(FProfesseurs->NumeroArticleDEtablissementEtNumeroIndividu(FSecondaire, "0002"), 0u);
  // by individual number within the establishment
  EXPECT_EQ(FProfesseurs->NumerosArticlesDEtablissementBaseNumero(FPrincipal), (TCardinalDynArray{b, a}));
  EXPECT_EQ(FProfesseurs->NumerosArticlesDeDisciplineNumero(0), (TCardinalDynArray{a, b, c}));
  // a referenced establishment stays
  EXPECT_THROW(FEtablissements->DetruireCS(FSecondaire), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPersonnesVUV, UneClasseEtUnePartieDeMemeNomSontDeuxDivisions) {
  const uint32_t partie = Division(FPrincipal, "3A", true);
  const uint32_t classe = Division(FPrincipal, "3A", false);
  const uint32_t b = Division(FPrincipal, "3B", false);
  ASSERT_NE(partie, 0u);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(Division(FPrincipal, "3a", false), 0u);  // names compare ignoring case
  EXPECT_EQ(FDivisions->NumeroArticleDEtablissementBasePartieEtNom(FPrincipal, false, "3A"), classe);
  EXPECT_EQ(FDivisions->NumeroArticleDEtablissementBasePartieEtNom(FPrincipal, true, "3A"), partie);
  EXPECT_EQ(FDivisions->NumeroArticleDeEtablissementBaseNomEtPartie(FPrincipal, "3A", true), partie);
  // a name beyond 16 characters is cut as the field cuts it
  const uint32_t longue = Division(FPrincipal, "ABCDEFGHIJKLMNOP", false);
  EXPECT_EQ(FDivisions->NumeroArticleDeEtablissementBaseNomEtPartie(FPrincipal, "ABCDEFGHIJKLMNOPQRS", false), longue);
  // whole classes first, each kind by name
  EXPECT_EQ(FDivisions->NumerosArticlesDEtablissementBaseNumero(FPrincipal),
            (TCardinalDynArray{classe, b, longue, partie}));
  EXPECT_TRUE(FDivisions->NumerosArticlesDEtablissementBaseNumero(FSecondaire).empty());
}

TEST_F(TPersonnesVUV, LaPremiereDivisionDUnNomIgnoreLEtablissement) {
  const uint32_t ailleurs = Division(FSecondaire, "4C", false);
  EXPECT_EQ(FDivisions->PremierArticleDeNomEtPartie("4C", false), ailleurs);
  EXPECT_EQ(FDivisions->PremierArticleDeNomEtPartie("4C", true), 0u);
  const uint32_t ici = Division(FPrincipal, "4C", false);
  ASSERT_NE(ici, 0u);
  // the index keeps equal keys by ascending number
  EXPECT_EQ(FDivisions->PremierArticleDeNomEtPartie("4c", false), ailleurs);
}

TEST_F(TPersonnesVUV, LesRecherchesParContratEtProfesseurPrincipal) {
  const uint32_t prof = Professeur(FPrincipal, "1", "Petit", "Jean");
  TypeGroupeVUV g = FGroupes->NouvelArticle();
  g.Nom = "G2";
  const uint32_t g2 = Creer(FGroupes.get(), g);
  g.Nom = "G1";
  g.NumeroContrat = FPrive;
  const uint32_t g1 = Creer(FGroupes.get(), g);
  g.Nom = "g1";
  EXPECT_EQ(Creer(FGroupes.get(), g), 0u);
  g.NumeroEtablissementBase = FSecondaire;
  const uint32_t g1b = Creer(FGroupes.get(), g);
  ASSERT_NE(g1b, 0u);
  EXPECT_EQ(FGroupes->NumeroArticleDEtablissementBaseEtNom(FPrincipal, "G1"), g1);
  EXPECT_EQ(FGroupes->NumerosArticlesDEtablissementBaseNumero(FPrincipal), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(FGroupes->NumerosArticlesDeContratNumero(FPrive), (TCardinalDynArray{g1, g1b}));
  EXPECT_THROW(FContrats->DetruireCS(FPrive), EExceptionReferencementArticleSurSuppression);

  TypeDivisionVUV d = FDivisions->NouvelArticle();
  d.Nom = "6A";
  d.NumeroProfPrincipal = prof;
  const uint32_t d6 = Creer(FDivisions.get(), d);
  EXPECT_EQ(FDivisions->NumerosArticlesDeProfPrincipalNumero(prof), (TCardinalDynArray{d6}));
  EXPECT_EQ(FDivisions->NumerosArticlesDeContratNumero(FContrats->NumeroArticleVide()), (TCardinalDynArray{d6}));
  EXPECT_THROW(FProfesseurs->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
