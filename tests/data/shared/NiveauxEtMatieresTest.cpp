#include <gtest/gtest.h>

#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_StructureClassePrev.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationNiveau;

namespace {

struct TNiveauxTest : ::testing::Test {
  uint32_t Niveau(const QString& ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
    TypeNiveau n = FNiveaux->NouvelArticle();
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return Creer(FNiveaux.get(), n);
  }
  // The seven predefined levels, recorded by rank as the built-in step does.
  void Predefinis() {
    for (TypeOrigineCreationNiveau o : ToutesLesValeurs<TypeOrigineCreationNiveau>{})
      if (o != OCN_Utilisateur) FNiveaux->AjouterNiveauPredefini(uint8_t(o), Niveau(LibelleNiveauPredefini(o), o));
  }
  Owned<TXiNiveau> FNiveaux{TXiNiveau::CreerTableIndexee()};
};

TEST_F(TNiveauxTest, LesNiveauxPredefinisSontProteges) {
  const uint32_t u = Niveau(QStringLiteral("BTS"));
  EXPECT_EQ(FNiveaux->NumeroArticleDOrigineCreationSaufUtilisateur(OCN_Utilisateur), 0u);
  EXPECT_TRUE(FNiveaux->EstModifiable(u));
  EXPECT_FALSE(FNiveaux->EstSupprimable(999));
  Predefinis();
  const uint32_t sixieme = FNiveaux->GetNiveauPredefiniDeRang(1);
  EXPECT_EQ(FNiveaux->NumeroArticleDOrigineCreationSaufUtilisateur(OCN_Pre_6EME), sixieme);
  EXPECT_FALSE(FNiveaux->EstSupprimable(sixieme));
  EXPECT_FALSE(FNiveaux->EstModifiable(sixieme));
  EXPECT_TRUE(FNiveaux->EstSupprimable(u));
  EXPECT_EQ(FNiveaux->RangNiveauPredefini(sixieme), 1);
  EXPECT_EQ(FNiveaux->RangNiveauPredefini(u), 0);
  EXPECT_EQ(FNiveaux->RangNiveauPredefini(0), 0);
  // a second level of a predefined origin is refused
  TypeNiveau doublon = FNiveaux->NouvelArticle();
  doublon.Libelle = QStringLiteral("Sixième bis");
  doublon.OrigineCreation = OCN_Pre_6EME;
  EXPECT_EQ(Creer(FNiveaux.get(), doublon), 0u);
  EXPECT_TRUE(FNiveaux->EstUnNiveauCollege(FNiveaux->GetNumeroNiveauTroisieme()));
  EXPECT_TRUE(FNiveaux->EstUnNiveauLycee(FNiveaux->GetNiveauPredefiniDeRang(7)));
  EXPECT_FALSE(FNiveaux->EstUnNiveauCollege(0));
  EXPECT_FALSE(FNiveaux->EstUnNiveauCollege(u));
  EXPECT_FALSE(FNiveaux->EstUnNiveauLycee(u));
  Owned<TXiNiveau> copie(TXiNiveau::CreerTableIndexee());
  copie->Assign(FNiveaux.get());
  EXPECT_EQ(copie->GetNiveauPredefiniDeRang(4), FNiveaux->GetNiveauPredefiniDeRang(4));
  FNiveaux->Vider();
  for (uint8_t r = 1; r <= 7; ++r) EXPECT_EQ(FNiveaux->GetNiveauPredefiniDeRang(r), 0u);
}

TEST_F(TNiveauxTest, LeNiveauDUnNomDeClasse) {
  EXPECT_EQ(FNiveaux->GetNiveauPourNom(QStringLiteral("6A")), 0u);  // not recorded yet
  Predefinis();
  struct Cas {
    const char* Nom;
    uint8_t Rang;
  };
  for (const Cas& c : {Cas{"6A", 1}, Cas{"TS2", 7}, Cas{"terminale", 7}, Cas{"Seconde", 5}, Cas{"2nde", 5},
                       Cas{"BTS1", 0}, Cas{"", 0}, Cas{"Se", 0}})
    EXPECT_EQ(FNiveaux->GetNiveauPourNom(QString::fromUtf8(c.Nom)), FNiveaux->GetNiveauPredefiniDeRang(c.Rang)) << c.Nom;
}

TEST_F(TNiveauxTest, OrdreDAffichageEtLibelleVide) {
  const uint32_t z = Niveau(QStringLiteral("Z"));
  const uint32_t a = Niveau(QStringLiteral("a"));
  Predefinis();
  const uint32_t vide = Niveau(QString());
  std::vector<uint32_t> attendu;
  for (uint8_t r = 1; r <= 7; ++r) attendu.push_back(FNiveaux->GetNiveauPredefiniDeRang(r));
  attendu.insert(attendu.end(), {vide, a, z});
  EXPECT_EQ(FNiveaux->FIndexAffichage->NumerosArticles(), attendu);
  EXPECT_EQ(FNiveaux->GetNumeroNiveauDeLibelle(QString()), 0u);
  EXPECT_EQ(FNiveaux->NumeroAncienArticleVideQRN(), vide);
  EXPECT_EQ(FNiveaux->GetNumeroNiveauDeLibelle(QStringLiteral("terminale")), FNiveaux->GetNiveauPredefiniDeRang(7));
}

TEST_F(TNiveauxTest, ClassesEtStructuresPrevisionnelles) {
  Owned<TXiClassePrev> classes(TXiClassePrev::CreerTableIndexee(FNiveaux.get()));
  classes->InitialiserReferencement();
  EXPECT_EQ(classes->NouvelArticle().NumeroNiveau, 0u);
  const uint32_t n = Niveau(QStringLiteral("BTS"));
  const uint32_t c1 = Creer(classes.get(), TypeClassePrev{0, QStringLiteral("B1"), n});
  const uint32_t vide = Creer(classes.get(), TypeClassePrev{0, QString(), 0});
  EXPECT_TRUE(classes->EstModifiable(vide));  // until the number is recorded
  classes->SetNumeroArticleVide(vide);
  EXPECT_FALSE(classes->EstSupprimable(vide));
  EXPECT_TRUE(classes->EstSupprimable(c1));
  EXPECT_EQ(classes->GetParNom(QStringLiteral("b1")), c1);
  EXPECT_EQ(classes->NumerosArticlesDeNiveauNumero(n), (TCardinalDynArray{c1}));
  EXPECT_THROW(FNiveaux->DetruireCS(n), EExceptionReferencementArticleSurSuppression);
  classes->Vider();
  EXPECT_EQ(classes->NumeroArticleVide(), 0u);

  Owned<TXiDiscipline> disciplines(TXiDiscipline::CreerTableIndexee(nullptr));
  Owned<TXiStructureClassePrev> structures(TXiStructureClassePrev::CreerTableIndexee(disciplines.get()));
  const TypeStructureClassePrev s = structures->NouvelArticle();
  EXPECT_EQ(s.Effectif, -1);
  EXPECT_EQ(s.NombreStructures, 0xFFFFFF9Bu);
  EXPECT_EQ(s.GenreDuree, TypeGenreDureePrev::gdpClasse);
}

// --- subjects and their families

struct TMatieresTest : ::testing::Test {
  TMatieresTest() {
    FDisciplines->InitialiserReferencement();
    FMatieres->InitialiserReferencement();
  }
  uint32_t Matiere(const QString& ALibelle, const QString& ACode, uint32_t ADiscipline = 0) {
    TypeMatiere m = FMatieres->NouvelArticle();
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.NumeroDiscipline = ADiscipline;
    return Creer(FMatieres.get(), m);
  }
  Owned<TParametresPrevisionnel> FParametres{Create<TParametresPrevisionnel>()};
  Owned<TXiDiscipline> FDisciplines{TXiDiscipline::CreerTableIndexee(nullptr)};
  Owned<TXiMetaMatiere> FFamilles{TXiMetaMatiere::CreerTableIndexee()};
  Owned<TXiMatiere> FMatieres{TXiMatiere::CreerTableIndexee(FParametres.get(), FDisciplines.get(), FFamilles.get())};
};

TEST_F(TMatieresTest, DefautsDesFamillesEtDesMatieres) {
  const TypeMetaMatiere f = FFamilles->NouvelArticle();
  EXPECT_EQ(f.Ordre, 0xFFFFFFFFu);
  EXPECT_TRUE(f.EstAffichee);
  EXPECT_EQ(f.CouleurMeta, TColor(0x0000FFFF));
  FParametres->SetNombreElevesParGroupeParDefaut(12);
  const TypeMatiere m = FMatieres->NouvelArticle();
  EXPECT_EQ(m.CouleurMatiere, TColor(0x00C0C0C0));
  EXPECT_EQ(m.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(m.EffectifParGroupe, 12u);
  EXPECT_TRUE(TXiMatiere::EstLArticleVide(m));
}

TEST_F(TMatieresTest, LesTrenteFamillesIntegrees) {
  using enum TypeOrigineCreationMetaMatiere;
  std::vector<uint32_t> integrees;
  for (TypeOrigineCreationMetaMatiere o : ToutesLesValeurs<TypeOrigineCreationMetaMatiere>{}) {
    if (o == OCMM_Utilisateur) continue;
    TypeMetaMatiere f = FFamilles->NouvelArticle();
    f.Libelle = QString::fromUtf8(LibellesMetaMatierePredefinie(o).Libelle);
    f.LibelleLong = QString::fromUtf8(LibellesMetaMatierePredefinie(o).LibelleLong);
    f.OrigineCreation = o;
    integrees.push_back(Creer(FFamilles.get(), f));
    EXPECT_NE(integrees.back(), 0u) << EnumTraits<TypeOrigineCreationMetaMatiere>::Nom(o).toStdString();
  }
  ASSERT_EQ(integrees.size(), 30u);
  EXPECT_EQ(FFamilles->NumeroArticleDOrigineCreationSaufUtilisateur(OCMM_Pre_HistoireDesArts), integrees.back());
  EXPECT_EQ(FFamilles->Get(integrees[18]).LibelleLong, QStringLiteral("HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"));
  EXPECT_FALSE(FFamilles->EstModifiable(integrees[0]));
  EXPECT_FALSE(FFamilles->EstSupprimable(integrees[0]));
  TypeMetaMatiere u = FFamilles->NouvelArticle();
  u.Libelle = QStringLiteral("Éducation à l'image");
  const uint32_t nu = Creer(FFamilles.get(), u);
  EXPECT_TRUE(FFamilles->EstSupprimable(nu));
  EXPECT_FALSE(FFamilles->EstSupprimable(999));
  EXPECT_EQ(FFamilles->NumeroArticleDOrigineCreationSaufUtilisateur(OCMM_Utilisateur), 0u);
  // accents ignored: the first family at or after the ASCII form counts
  EXPECT_EQ(FFamilles->TrouverNumeroDeLibelle(QStringLiteral("éducation musicale"), true), integrees[7]);
  EXPECT_EQ(FFamilles->TrouverNumeroDeLibelle(QStringLiteral("éducation musicale"), false), 0u);
  EXPECT_EQ(FFamilles->TrouverNumeroDeLibelle(QStringLiteral("education a l'image"), true), nu);
  // only the searched text is folded, not trimmed: a leading blank places the
  // cursor before every family, whose first is not the one
  EXPECT_EQ(FFamilles->TrouverNumeroDeLibelle(QStringLiteral("  EPS"), true), 0u);
}

TEST_F(TMatieresTest, LaMatiereVideEtLesRecherches) {
  const uint32_t vide = Matiere(QString(), QString());
  FMatieres->SetNumeroArticleVide(vide);
  EXPECT_FALSE(FMatieres->EstModifiable(vide));
  const uint32_t d = Creer(FDisciplines.get(), TypeDiscipline{0, Type_ChaineCourte8(QStringLiteral("MATH")), 0, {}});
  const uint32_t m1 = Matiere(QStringLiteral("Maths"), QStringLiteral("M1"), d);
  const uint32_t m2 = Matiere(QStringLiteral("Maths"), QStringLiteral("M2"));
  const uint32_t m3 = Matiere(QStringLiteral("Algèbre"), QStringLiteral("M1"));
  EXPECT_NE(m2, 0u);
  EXPECT_NE(m3, 0u);
  EXPECT_EQ(Matiere(QStringLiteral("maths"), QStringLiteral("m1")), 0u);  // label and code taken, case ignored
  EXPECT_EQ(FMatieres->NumeroArticleDeLibelleEtCode(QStringLiteral("Maths"), QStringLiteral("M2")), m2);
  EXPECT_EQ(FMatieres->NumerosArticlesDeDisciplineNumero(d), (TCardinalDynArray{m1}));
  EXPECT_EQ(FMatieres->NumerosArticlesDeDisciplineNumero(0), (TCardinalDynArray{vide, m2, m3}));
  EXPECT_EQ(FDisciplines->NumeroArticleDeNom(Type_ChaineCourte8(QStringLiteral("math"))), d);
  EXPECT_THROW(FDisciplines->DetruireCS(d), EExceptionReferencementArticleSurSuppression);
  Owned<TXiMatiere> copie(TXiMatiere::CreerTableIndexee(FParametres.get(), FDisciplines.get(), FFamilles.get()));
  copie->Assign(FMatieres.get());
  EXPECT_EQ(copie->NumeroArticleVide(), vide);
  FMatieres->Vider();
  EXPECT_EQ(FMatieres->NumeroArticleVide(), 0u);
}

}  // namespace
