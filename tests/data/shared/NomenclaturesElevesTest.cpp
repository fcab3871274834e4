#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_LieuDossier.h"
#include "data/shared/TableTav_MotifDeSortie.h"
#include "data/shared/TableTav_ObjetDossier.h"
#include "data/shared/TableTav_Provenance.h"
#include "data/shared/TableTav_RegimeEleve.h"
#include "data/shared/TableTav_RegimeSortie.h"
#include "data/shared/TableTav_RelationProfessionSituation.h"
#include "data/shared/TableTav_StatutEleve.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// --- the SCONET nomenclatures of pupils' and guardians' files

template <class Xi>
struct TNomenclaturesSconet : ::testing::Test {
  using T = typename Xi::TTypeArticle;
  uint32_t Article(const QString& ALibelleLong, const QString& ACode) {
    T a = FTable->NouvelArticle();
    a.LibelleLong = ALibelleLong;
    a.CodeSconet = ACode;
    return Creer(FTable.get(), a);
  }
  Owned<Xi> FTable{Xi::CreerTableIndexee()};
};
using TypesSconet = ::testing::Types<TXiProvenance, TXiMotifDeSortie, TXiStatutEleve, TXiProfession, TXiSituation,
                                     TXiRegimeEleve>;
TYPED_TEST_SUITE(TNomenclaturesSconet, TypesSconet);

TYPED_TEST(TNomenclaturesSconet, LesLibellesLongsSontUniquesSansCasse) {
  auto& t = this->FTable;
  const uint32_t a = this->Article("Redoublement", "1");
  const uint32_t b = this->Article("Autre", "1");
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(this->Article("REDOUBLEMENT", "2"), 0u);
  EXPECT_EQ(t->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(t->NumeroArticleDeLibelleLong(QStringLiteral("redoublement")), a);
  EXPECT_EQ(t->NumeroArticleDeLibelleLong(QStringLiteral("Absent")), 0u);
  // the code index is not unique
  EXPECT_EQ(t->FIndexParCodeSconet->NombreArticlesEgaux(t->Get(a), 1), 2u);
}

// --- places and subjects of pupils' files

TEST(LieuxDossier, UnArticleParOrigineIntegree) {
  using enum TypeOrigineCreationLieuDossier;
  using enum TypeGenreLieuDossier;
  Owned<TXiLieuDossier> t(TXiLieuDossier::CreerTableIndexee());
  auto lieu = [&](TypeGenreLieuDossier AGenre, const char* ANom, TypeOrigineCreationLieuDossier AOrigine) {
    TypeLieuDossier l = t->NouvelArticle();
    l.GenreLieu = AGenre;
    l.Nom = QString::fromUtf8(ANom);
    l.OrigineCreation = AOrigine;
    return Creer(t.get(), l);
  };
  EXPECT_EQ(t->NouvelArticle().OrigineCreation, OCLD_Utilisateur);
  const uint32_t entreprise = lieu(LD_Stage, "En entreprise", OCLD_Expl_Stage_Entreprise);
  const uint32_t maison = lieu(LD_VieScolaire, "Maison", OCLD_Expl_VieScolaire_Maison);
  const uint32_t cdi = lieu(LD_VieScolaire, "CDI", OCLD_Utilisateur);
  const uint32_t foyer = lieu(LD_VieScolaire, "Foyer", OCLD_Utilisateur);
  ASSERT_NE(cdi, 0u);
  ASSERT_NE(foyer, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCLD_Expl_Stage_Entreprise), entreprise);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCLD_Expl_VieScolaire_Maison), maison);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCLD_Utilisateur), 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCLD_Expl_Stage_Lycee), 0u);
  // one article per built-in origin; a name unique within its kind only
  EXPECT_EQ(lieu(LD_Stage, "Ailleurs", OCLD_Expl_Stage_Entreprise), 0u);
  EXPECT_EQ(lieu(LD_VieScolaire, "cdi", OCLD_Utilisateur), 0u);
  const uint32_t cdiStage = lieu(LD_Stage, "CDI", OCLD_Utilisateur);
  ASSERT_NE(cdiStage, 0u);
  EXPECT_EQ(t->NumeroArticleDeGenreEtNom(LD_Stage, "CDI"), cdiStage);
  EXPECT_EQ(t->NumeroArticleDeGenreEtNom(LD_VieScolaire, "CDI"), cdi);
  // a deleted built-in is no longer found
  t->DetruireCS(maison);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCLD_Expl_VieScolaire_Maison), 0u);
  // an origin beyond the enumeration (a damaged record) is not a built-in
  TypeLieuDossier hors = t->NouvelArticle();
  hors.Nom = "Hors";
  hors.OrigineCreation = static_cast<TypeOrigineCreationLieuDossier>(200);
  EXPECT_EQ(t->ModeIndexationOrigineCreation(hors), TypeModeIndexation::modeNonIndexe);
  EXPECT_NE(Creer(t.get(), hors), 0u);
  EXPECT_NE(Creer(t.get(), TypeLieuDossier{0, hors.OrigineCreation, LD_VieScolaire, "Hors"}), 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(hors.OrigineCreation), 0u);
}

struct TObjetsDossier : ::testing::Test {
  uint32_t Objet(TypeGenreCategorieDossier ACategorie, const char* ALibelle,
                 TypeOrigineCreationObjetDossier AOrigine = TypeOrigineCreationObjetDossier::OCOD_Utilisateur) {
    TypeObjetDossier o = FTable->NouvelArticle();
    o.GenreCategorieDossier = ACategorie;
    o.Libelle = QString::fromUtf8(ALibelle);
    o.OrigineCreation = AOrigine;
    return Creer(FTable.get(), o);
  }
  Owned<TXiObjetDossier> FTable{TXiObjetDossier::CreerTableIndexee()};
};

TEST_F(TObjetsDossier, LeCourrierDeStageEstProtegeJusquAVider) {
  using enum TypeGenreCategorieDossier;
  using enum TypeOrigineCreationObjetDossier;
  const TypeObjetDossier neuf = FTable->NouvelArticle();
  EXPECT_EQ(neuf.Couleur, 0xFFFFFF);
  EXPECT_EQ(neuf.OrigineCreation, OCOD_Utilisateur);
  const uint32_t autre = Objet(CD_Divers, "Autre");
  const uint32_t courrier = Objet(CD_Stage, "Envoi courrier", OCOD_Pre_Stage_EnvoieCourrier);
  const uint32_t insulte = Objet(CD_Comportement, "Insulte", OCOD_Expl_Comportement_Insulte);
  EXPECT_EQ(FTable->NumeroArticleDOrigineCreationSaufUtilisateur(OCOD_Pre_Stage_EnvoieCourrier), courrier);
  EXPECT_EQ(FTable->NumeroArticleDOrigineCreationSaufUtilisateur(OCOD_Utilisateur), 0u);
  EXPECT_EQ(Objet(CD_Stage, "Autre courrier", OCOD_Pre_Stage_EnvoieCourrier), 0u);
  // until the stored layer registers it, every subject may change
  EXPECT_TRUE(FTable->EstSupprimable(courrier));
  FTable->SetNumeroEnvoiCourrierStage(courrier);
  EXPECT_FALSE(FTable->EstModifiable(courrier));
  EXPECT_FALSE(FTable->EstSupprimable(courrier));
  EXPECT_TRUE(FTable->EstModifiable(insulte) && FTable->EstSupprimable(autre));
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroEnvoiCourrierStage(), 0u);
  EXPECT_TRUE(FTable->EstModifiable(courrier) && FTable->EstSupprimable(courrier));
}

TEST_F(TObjetsDossier, UneCopieProtegeLeMemeSujet) {
  using enum TypeGenreCategorieDossier;
  const uint32_t trou = Objet(CD_Divers, "Supprimé");
  Objet(CD_Divers, "Autre");
  const uint32_t courrier =
      Objet(CD_Stage, "Envoi courrier", TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier);
  FTable->SetNumeroEnvoiCourrierStage(courrier);
  FTable->DetruireCS(trou);
  // the copy closes the hole: the protected number follows its article
  Owned<TXiObjetDossier> copie(TXiObjetDossier::CreerTableIndexee());
  copie->Assign(FTable.get());
  ASSERT_EQ(copie->NombreArticles(), 2u);
  ASSERT_NE(copie->NumeroEnvoiCourrierStage(), 0u);
  EXPECT_EQ(copie->Get(copie->NumeroEnvoiCourrierStage()).Libelle, QStringLiteral("Envoi courrier"));
  EXPECT_FALSE(copie->EstModifiable(copie->NumeroEnvoiCourrierStage()));
  EXPECT_FALSE(copie->EstSupprimable(copie->NumeroEnvoiCourrierStage()));
}

TEST_F(TObjetsDossier, LeNumeroIntegreSuitLesTransactions) {
  const uint32_t courrier = Objet(TypeGenreCategorieDossier::CD_Stage, "Envoi courrier",
                                  TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier);
  FTable->InitTransaction();
  FTable->SetNumeroEnvoiCourrierStage(courrier);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroEnvoiCourrierStage(), 0u);
  FTable->InitTransaction();
  FTable->SetNumeroEnvoiCourrierStage(courrier);
  FTable->Commit();
  EXPECT_EQ(FTable->NumeroEnvoiCourrierStage(), courrier);
}

TEST_F(TObjetsDossier, LaRechercheSansAccentsNeRegardeQueLArticleAtteint) {
  using enum TypeGenreCategorieDossier;
  const uint32_t appel = Objet(CD_Stage, "Appel téléphonique");
  const uint32_t degradation = Objet(CD_Comportement, "Dégradation");
  struct TCas {
    TypeGenreCategorieDossier Categorie;
    const char* Libelle;
    bool AuxAccents;
    uint32_t Attendu;
  } const cas[] = {
      {CD_Stage, "Appel téléphonique", false, appel},
      {CD_Stage, "appel TÉLÉPHONIQUE", false, appel},  // the index ignores case
      {CD_Stage, "Appel telephonique", false, 0},
      {CD_Stage, "Appel telephonique", true, appel},
      {CD_Stage, "  APPEL TELEPHONIQUE ", true, appel},
      {CD_Comportement, "degradation", true, degradation},
      {CD_Comportement, "Appel telephonique", true, 0},
      {CD_Sante, "Dégradation", true, 0},  // the cursor reaches a subject of another category and label
  };
  for (const TCas& c : cas)
    EXPECT_EQ(FTable->TrouverNumeroDeGenreEtLibelle(c.Categorie, QString::fromUtf8(c.Libelle), c.AuxAccents),
              c.Attendu)
        << c.Libelle << " " << c.AuxAccents;
}

// --- the built-in rows, as the stored layer will create them

// Sets a translation for the test's duration.
struct TTraduction {
  TTraduction(const char* ACle, const char* ATexte) : FCle(QString::fromLatin1(ACle)) {
    DefinirTraduction(FCle, QString::fromUtf8(ATexte));
  }
  ~TTraduction() { DefinirTraduction(FCle, QString()); }
  QString FCle;
};

TEST(ArticlesIntegres, LesLieuxEtLesSujetsUnParOrigine) {
  // every translated name has a text (the key without its prefix), two have their own
  std::vector<std::unique_ptr<TTraduction>> traductions;
  for (const TypeLieuDossierIntegre& l : cLieuxDossierIntegres)
    if (l.Traduit) traductions.push_back(std::make_unique<TTraduction>(l.Nom, l.Nom + 3));
  for (const TypeObjetDossierIntegre& o : cObjetsDossierIntegres)
    if (o.Traduit) traductions.push_back(std::make_unique<TTraduction>(o.Libelle, o.Libelle + 3));
  TTraduction maison("QrnLieuDossierMaison", "Maison");
  TTraduction insulte("QrnObjetDossierInsulte", "Insulte");
  Owned<TXiLieuDossier> lieux(TXiLieuDossier::CreerTableIndexee());
  int rang = 0;
  for (const TypeLieuDossierIntegre& l : cLieuxDossierIntegres) {
    EXPECT_EQ(Ord(l.Origine), ++rang);
    EXPECT_EQ(l.Genre, rang <= 6 ? TypeGenreLieuDossier::LD_VieScolaire : TypeGenreLieuDossier::LD_Stage);
    EXPECT_EQ(l.Traduit, rang <= 6);
    EXPECT_NE(Creer(lieux.get(), ArticleLieuDossierIntegre(lieux.get(), l)), 0u) << l.Nom;
  }
  for (TypeOrigineCreationLieuDossier o : ToutesLesValeurs<TypeOrigineCreationLieuDossier>{})
    EXPECT_EQ(lieux->NumeroArticleDOrigineCreationSaufUtilisateur(o) != 0, Ord(o) != 0);
  EXPECT_EQ(lieux->Get(lieux->NumeroArticleDOrigineCreationSaufUtilisateur(
                           TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Maison))
                .Nom,
            QStringLiteral("Maison"));
  EXPECT_EQ(lieux->NumeroArticleDeGenreEtNom(TypeGenreLieuDossier::LD_Stage, "Au lycée"), 8u);

  Owned<TXiObjetDossier> objets(TXiObjetDossier::CreerTableIndexee());
  rang = 0;
  int obligatoires = 0;
  for (const TypeObjetDossierIntegre& o : cObjetsDossierIntegres) {
    EXPECT_EQ(Ord(o.Origine), ++rang);
    obligatoires += o.DossierObligatoire;
    EXPECT_NE(Creer(objets.get(), ArticleObjetDossierIntegre(objets.get(), o)), 0u) << o.Libelle;
  }
  EXPECT_EQ(obligatoires, 3);
  const TypeObjetDossier courrier = objets->Get(
      objets->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier));
  EXPECT_EQ(courrier.Libelle, QStringLiteral("Envoi courrier"));
  EXPECT_EQ(courrier.GenreCategorieDossier, TypeGenreCategorieDossier::CD_Stage);
  EXPECT_EQ(courrier.Couleur, 0x808000);
  const TypeObjetDossier i = objets->Get(
      objets->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Insulte));
  EXPECT_EQ(i.Libelle, QStringLiteral("Insulte"));
  EXPECT_EQ(i.Couleur, 0xFF0000);
  EXPECT_TRUE(i.DossierObligatoire);

  Owned<TXiRegimeEleve> regimes(TXiRegimeEleve::CreerTableIndexee());
  for (const TypeRegimeEleveIntegre& r : cRegimesEleveIntegres) {
    TTraduction libelle(r.CleLibelleLong, r.CleLibelleLong + 3);
    EXPECT_NE(Creer(regimes.get(), ArticleRegimeEleveIntegre(regimes.get(), r)), 0u);
  }
  const TypeRegimeEleve ri = regimes->Get(regimes->NumeroArticleDeLibelleLong(QStringLiteral("RegimeEleveInterne")));
  EXPECT_TRUE(ri.Internat);
  EXPECT_EQ(ri.GenreRegime, (TypeRepasEleve{TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir}));
  EXPECT_EQ(regimes->NombreArticles(), 3u);
}

// --- regimes

TEST(RegimesEleve, LeRegimeVideDesAnciensFichiers) {
  Owned<TXiRegimeEleve> t(TXiRegimeEleve::CreerTableIndexee());
  EXPECT_EQ(t->NumeroAncienArticleVideKVO(), 0u);
  TypeRegimeEleve r = t->NouvelArticle();
  r.LibelleLong = QStringLiteral("Interne");
  r.GenreRegime = TypeRepasEleve{TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
  r.Internat = true;
  const uint32_t interne = Creer(t.get(), r);
  EXPECT_EQ(t->NumeroAncienArticleVideKVO(), 0u);
  const uint32_t vide = Creer(t.get(), t->NouvelArticle());
  EXPECT_EQ(t->NumeroAncienArticleVideKVO(), vide);
  EXPECT_EQ(t->NumeroArticleDeLibelleLong(QStringLiteral("interne")), interne);
}

TEST(RegimesSortie, LeRegimeVideEstProtegeEtCopie) {
  Owned<TXiRegimeSortie> t(TXiRegimeSortie::CreerTableIndexee());
  auto regime = [&](const char* ACode, const char* ADescription) {
    TypeRegimeSortie r = t->NouvelArticle();
    r.Code = ACode;
    r.Description = ADescription;
    return Creer(t.get(), r);
  };
  const uint32_t libre = regime("LIB", "Sorties libres");
  const uint32_t vide = regime("", "");
  EXPECT_EQ(t->NumeroArticleVide(), 0u);
  EXPECT_TRUE(t->EstModifiable(vide) && t->EstSupprimable(vide));
  t->SetNumeroArticleVide(t->NumeroArticleDeCode(""));
  EXPECT_EQ(t->NumeroArticleVide(), vide);
  EXPECT_FALSE(t->EstModifiable(vide));
  EXPECT_FALSE(t->EstSupprimable(vide));
  EXPECT_TRUE(t->EstSupprimable(libre));
  EXPECT_EQ(regime("lib", "Autre"), 0u);  // codes compare ignoring case
  EXPECT_EQ(t->NumeroArticleDeCode("Lib"), libre);
  // a copy carries the empty regime's number, following its article
  t->DetruireCS(libre);
  Owned<TXiRegimeSortie> copie(TXiRegimeSortie::CreerTableIndexee());
  copie->Assign(t.get());
  EXPECT_EQ(copie->NumeroArticleVide(), 1u);
  EXPECT_FALSE(copie->EstSupprimable(1));
  t->Vider();
  EXPECT_EQ(t->NumeroArticleVide(), 0u);
  EXPECT_TRUE(t->EstSupprimable(vide));
}

// --- professions and situations

TEST(RelationsProfessionSituation, LesSituationsDUneProfessionParNumero) {
  Owned<TXiProfession> professions(TXiProfession::CreerTableIndexee());
  Owned<TXiSituation> situations(TXiSituation::CreerTableIndexee());
  Owned<TXiRelationProfessionSituation> t(
      TXiRelationProfessionSituation::CreerTableIndexee(professions.get(), situations.get()));
  t->InitialiserReferencement();
  for (int i = 1; i <= 8; ++i) {
    TypeSituation s = situations->NouvelArticle();
    s.LibelleLong = QStringLiteral("S%1").arg(i);
    ASSERT_EQ(Creer(situations.get(), s), uint32_t(i));
  }
  for (int i = 1; i <= 2; ++i) {
    TypeProfession p = professions->NouvelArticle();
    p.LibelleLong = QStringLiteral("P%1").arg(i);
    ASSERT_EQ(Creer(professions.get(), p), uint32_t(i));
  }
  const uint32_t l7 = Creer(t.get(), TypeRelationProfessionSituation{0, 1, 7});
  const uint32_t l3 = Creer(t.get(), TypeRelationProfessionSituation{0, 1, 3});
  const uint32_t l23 = Creer(t.get(), TypeRelationProfessionSituation{0, 2, 3});
  EXPECT_EQ(t->NumerosSituationsDeProfessionNumero(1), (TCardinalDynArray{3, 7}));
  EXPECT_EQ(t->NumerosArticlesDeProfessionNumero(1), (TCardinalDynArray{l3, l7}));
  EXPECT_EQ(t->NumerosProfessionsDeSituationNumero(3), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(t->NumerosArticlesDeSituationNumero(3), (TCardinalDynArray{l3, l23}));
  EXPECT_TRUE(t->NumerosSituationsDeProfessionNumero(5).empty());
  EXPECT_EQ(t->NumeroArticleDeProfessionEtSituation(2, 3), l23);
  EXPECT_EQ(professions->GetLibelleLong(2), QStringLiteral("P2"));
  EXPECT_EQ(situations->GetLibelleLong(99), QString());
}

}  // namespace
