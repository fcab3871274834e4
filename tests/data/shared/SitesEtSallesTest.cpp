#include <gtest/gtest.h>

#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_TrajetSite.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeGenreSalle;

namespace {

// Sites, rooms, memberships and travels as the database object makes them.
struct TSallesTest : ::testing::Test {
  TSallesTest() {
    FSites->InitialiserReferencement();
    FSalles->InitialiserReferencement();
    FRelations->InitialiserReferencement();
    FTrajets->InitialiserReferencement();
    TypeSite principal = FSites->NouvelArticle();
    principal.Nom = QStringLiteral("Principal");
    principal.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    FSites->SetNumeroSitePrincipal(Creer(FSites.get(), principal));
  }
  uint32_t Salle(const QString& ANom, uint32_t AOccurrences = 1) {
    TypeSalle s = FSalles->NouvelArticle();
    s.Nom = ANom;
    s.NombreDOccurences = AOccurrences;
    return Creer(FSalles.get(), s);
  }
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
    return Creer(FRelations.get(), TypeRelationSalles{0, AGroupe, ASalle, APriorite});
  }

  Owned<TXiSite> FSites{TXiSite::CreerTableIndexee()};
  Owned<TXiSalle> FSalles{TXiSalle::CreerTableIndexee(nullptr, FSites.get())};
  Owned<TXiRelationSalles> FRelations{TXiRelationSalles::CreerTableIndexee(FSalles.get())};
  Owned<TXiTrajetSite> FTrajets{TXiTrajetSite::CreerTableIndexee(FSites.get())};
};

TEST_F(TSallesTest, UneNouvelleSalleEstUneSalleDuSitePrincipal) {
  const TypeSalle s = FSalles->NouvelArticle();
  EXPECT_EQ(s.NombreDOccurences, 1u);
  EXPECT_EQ(s.NumeroSite, FSites->NumeroSitePrincipal());
  EXPECT_NE(s.NumeroSite, 0u);
  // the main site can be renamed, not deleted; the empty room neither
  EXPECT_TRUE(FSites->EstModifiable(FSites->NumeroSitePrincipal()));
  EXPECT_FALSE(FSites->EstSupprimable(FSites->NumeroSitePrincipal()));
  const uint32_t vide = Salle(QString());
  FSalles->SetNumeroArticleVide(vide);
  EXPECT_FALSE(FSalles->EstModifiable(vide));
  EXPECT_FALSE(FSalles->EstSupprimable(vide));
  EXPECT_EQ(FSites->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Pre_Principal),
            FSites->NumeroSitePrincipal());
  EXPECT_EQ(FSites->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Utilisateur), 0u);
}

TEST_F(TSallesTest, LesNumerosIntegresSuiventViderEtAssign) {
  const uint32_t a = Salle(QStringLiteral("A"));
  const uint32_t vide = Salle(QString());
  FSalles->SetNumeroArticleVide(vide);
  // a hole before the empty room: the copy closes it and follows the number
  FSalles->DetruireCS(a);
  Owned<TXiSalle> copie(TXiSalle::CreerTableIndexee(nullptr, FSites.get()));
  copie->Assign(FSalles.get());
  EXPECT_EQ(copie->NombreArticles(), 1u);
  EXPECT_EQ(copie->NumeroArticleVide(), 1u);
  EXPECT_TRUE(copie->Get(copie->NumeroArticleVide()).Nom.isEmpty());
  Owned<TXiSite> sites(TXiSite::CreerTableIndexee());
  sites->Assign(FSites.get());
  EXPECT_EQ(sites->NumeroSitePrincipal(), FSites->NumeroSitePrincipal());
  FSalles->Vider();
  EXPECT_EQ(FSalles->NumeroArticleVide(), 0u);
  EXPECT_TRUE(FSalles->EstSupprimable(vide));
}

TEST_F(TSallesTest, LePremierGroupeDecideDesRemontees) {
  const uint32_t r = Salle(QStringLiteral("R"));
  const uint32_t g3 = Salle(QStringLiteral("G3"), 2);
  const uint32_t g7 = Salle(QStringLiteral("G7"), 2);
  const uint32_t g9 = Salle(QStringLiteral("G9"), 3);
  // the group of smaller number wins, whatever the order of creation
  ASSERT_LT(g3, g7);
  Membre(g7, r);
  Membre(g3, r);
  Membre(g9, g3);
  EXPECT_EQ(FRelations->NumeroGroupeDeSalles(r), g3);
  EXPECT_EQ(FRelations->NumeroGroupeDeSallesRacine(r), g9);
  EXPECT_EQ(FRelations->NumeroSalleRacineDeSalleNumero(r), g9);
  EXPECT_EQ(FRelations->NumeroSalleRacineDeSalleNumero(g9), g9);
  EXPECT_EQ(FRelations->NumeroGroupeDeSallesRacine(g9), 0u);
  EXPECT_TRUE(FRelations->LaSalleFaitPartieDuGroupe(r, r));
  EXPECT_TRUE(FRelations->LaSalleFaitPartieDuGroupe(r, g9));
  EXPECT_FALSE(FRelations->LaSalleFaitPartieDuGroupe(r, g7));  // not on the first group's walk
  EXPECT_FALSE(FRelations->LaSalleFaitPartieDuGroupe(0, g9));
  EXPECT_EQ(FRelations->GenresSalle(r), (TypeGenresSalle{GS_SalleSimple, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe}));
  EXPECT_EQ(FRelations->GenresSalle(g3), (TypeGenresSalle{GS_Groupe, GS_EstDansUnGroupe}));
  EXPECT_EQ(FRelations->GenresSalle(g9), (TypeGenresSalle{GS_Groupe}));
  EXPECT_EQ(FRelations->GenresSalle(999), TypeGenresSalle{});
  EXPECT_EQ(FRelations->NumerosGroupesDeSalleNumero(r), (TCardinalDynArray{g3, g7}));
}

TEST_F(TSallesTest, LeContenuDUnGroupeSArreteADeuxNiveaux) {
  const uint32_t g = Salle(QStringLiteral("G"), 4);
  const uint32_t s1 = Salle(QStringLiteral("S1"));
  const uint32_t sg = Salle(QStringLiteral("SG"), 2);
  const uint32_t s2 = Salle(QStringLiteral("S2"), 1);
  const uint32_t ssg = Salle(QStringLiteral("SSG"), 2);
  const uint32_t s3 = Salle(QStringLiteral("S3"));
  const uint32_t m1 = Membre(g, s1, 5);
  const uint32_t m2 = Membre(g, sg, 2);
  const uint32_t m3 = Membre(sg, s2, 9);
  const uint32_t m4 = Membre(sg, ssg, 1);
  Membre(ssg, s3, 4);
  EXPECT_EQ(FRelations->NumerosArticlesDeGroupeDeSallesNumero(g, {GS_SalleSimple, GS_EstDansUnGroupe}),
            (TCardinalDynArray{m1, m3}));
  EXPECT_EQ(FRelations->NumerosArticlesDeGroupeDeSallesNumero(g, {GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe}),
            (TCardinalDynArray{m1, m2, m3}));
  EXPECT_EQ(FRelations->ListeSallesDeGroupeDeSallesNumero(g, {GS_Groupe}), (TCardinalDynArray{sg}));
  EXPECT_EQ(FRelations->NombreSallesDeGroupeDeSallesNumero(g, {GS_SalleSimple, GS_EstDansUnGroupe}), 2u);
  EXPECT_EQ(FRelations->PrioriteMaxDeGroupeDeSallesNumero(g), 5u);
  EXPECT_EQ(FRelations->PrioriteMaxDeGroupeDeSallesNumero(s3), 0u);  // an empty group
  // by priority through index 4, by member through index 2
  EXPECT_EQ(FRelations->NumerosArticlesDeGroupeNumero(sg), (TCardinalDynArray{m4, m3}));
  EXPECT_EQ(FRelations->NumerosSallesDeGroupeNumero(sg), (TCardinalDynArray{s2, ssg}));
}

// A cyclic membership is not refused by the table; every walk still ends.
TEST_F(TSallesTest, UneAppartenanceCycliqueNeBouclePas) {
  const uint32_t a = Salle(QStringLiteral("A"), 2);
  const uint32_t b = Salle(QStringLiteral("B"), 2);
  const uint32_t r = Salle(QStringLiteral("R"), 2);
  Membre(a, b);
  Membre(b, a);
  Membre(r, r);
  EXPECT_EQ(FRelations->NumeroGroupeDeSallesRacine(a), b);
  EXPECT_EQ(FRelations->NumeroSalleRacineDeSalleNumero(b), a);
  EXPECT_FALSE(FRelations->LaSalleFaitPartieDuGroupe(a, 999));
  EXPECT_EQ(FRelations->GenresSalle(a), (TypeGenresSalle{GS_Groupe, GS_EstDansUnGroupe}));
  EXPECT_EQ(FRelations->NumeroGroupeDeSallesRacine(r), 0u);  // its only group is itself
  EXPECT_EQ(FRelations->ListeSallesDeGroupeDeSallesNumero(r, {GS_Groupe, GS_EstDansUnGroupe}), (TCardinalDynArray{r}));
  EXPECT_EQ(FRelations->ListeSallesDeGroupeDeSallesNumero(a, {GS_Groupe, GS_SalleSimple, GS_EstDansUnGroupe}),
            (TCardinalDynArray{b}));
}

TEST_F(TSallesTest, LesTrajetsOntUnSens) {
  TypeSite s = FSites->NouvelArticle();
  s.Nom = QStringLiteral("Annexe");
  const uint32_t annexe = Creer(FSites.get(), s);
  const uint32_t p = FSites->NumeroSitePrincipal();
  const uint32_t t = Creer(FTrajets.get(), TypeTrajetSite{0, p, annexe, TypeDuree(0.01)});
  EXPECT_EQ(FTrajets->NumeroArticleDeSiteAEtSiteB(p, annexe), t);
  EXPECT_EQ(FTrajets->NumeroArticleDeSiteAEtSiteB(annexe, p), 0u);
  EXPECT_EQ(FTrajets->NumerosSiteBsDeSiteANumero(p), (TCardinalDynArray{annexe}));
  EXPECT_EQ(FTrajets->NumerosSiteAsDeSiteBNumero(annexe), (TCardinalDynArray{p}));
  EXPECT_TRUE(FTrajets->NumerosSiteAsDeSiteBNumero(p).empty());
  EXPECT_EQ(FSalles->NumerosArticlesDeSiteNumero(p), TCardinalDynArray{});
  const uint32_t salle = Salle(QStringLiteral("101"));
  EXPECT_EQ(FSalles->NumerosArticlesDeSiteNumero(p), (TCardinalDynArray{salle}));
}

}  // namespace
