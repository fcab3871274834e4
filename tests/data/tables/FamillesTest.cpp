#include <gtest/gtest.h>

#include "data/tables/TableKVO_Famille.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreFamille;

struct TFamillesTest : ::testing::Test {
  TFamillesTest() {
    R.Genres->Definir(TypeInfo<TypeGenreFamille>(),
                      {nullptr, R.Matieres, R.Professeurs.get(), R.Groupes.get(), R.Classes.get(), R.Salles.get(),
                       R.Cours.Cours.get(), Eleves.get()});
    R.Brancher(SousFamilles.get());
    R.Brancher(Relations.get());
  }
  uint32_t Famille(TypeGenreFamille AGenre, const QString& ANom) {
    TypeFamille f = Familles->NouvelArticle();
    f.GenreFamille = AGenre;
    f.Nom = ANom;
    return Creer(Familles.get(), f);
  }
  uint32_t SousFamille(uint32_t AFamille, const QString& ANom) {
    TypeSousFamille s = SousFamilles->NouvelArticle();
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return Creer(SousFamilles.get(), s);
  }
  // The membership as the services write it: family and kind those of the
  // sub-family.
  TypeRelationFamille Appartenance(uint32_t AElement, uint32_t ASousFamille) {
    TypeRelationFamille r = Relations->NouvelArticle();
    r.NumeroElement = AElement;
    r.NumeroSousFamille = ASousFamille;
    r.NumeroFamille = SousFamilles->NumeroFamilleDeSousFamilleNumero(ASousFamille);
    r.GenreFamille = Familles->GenreFamilleDeFamilleNumero(r.NumeroFamille);
    return r;
  }
  uint32_t Placer(uint32_t AElement, uint32_t ASousFamille) {
    return Creer(Relations.get(), Appartenance(AElement, ASousFamille));
  }

  TTablesRessources R;
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiFamille> Familles{TXiFamille::CreerTableIndexee()};
  Owned<TXiSousFamille> SousFamilles{TXiSousFamille::CreerTableIndexee(Familles.get())};
  Owned<TXiRelationFamille> Relations{TXiRelationFamille::CreerTableIndexee(
      R.Classes.get(), R.Cours.Cours.get(), Eleves.get(), Familles.get(), R.Groupes.get(), R.Matieres,
      R.Professeurs.get(), R.Salles.get(), SousFamilles.get())};
};

TEST_F(TFamillesTest, UnNomParGenreEtUnNomDeSousFamilleParFamille) {
  const uint32_t profs = Famille(FamProfesseur, "Sciences"), salles = Famille(FamSalle, "Sciences");
  ASSERT_NE(profs, 0u);
  ASSERT_NE(salles, 0u);  // same name, another kind
  EXPECT_EQ(Famille(FamProfesseur, "Sciences"), 0u);
  EXPECT_EQ(Famille(FamProfesseur, "SCIENCES"), 0u);  // names compare without case
  EXPECT_EQ(Familles->NumeroArticleDeGenreEtNom(FamSalle, "Sciences"), salles);
  EXPECT_EQ(Familles->NumeroArticleDeGenreEtNom(FamProfesseur, "Sciences"), profs);
  EXPECT_EQ(Familles->NumeroArticleDeGenreEtNom(FamClasse, "Sciences"), 0u);
  EXPECT_EQ(Familles->GenreFamilleDeFamilleNumero(salles), FamSalle);
  EXPECT_EQ(Familles->GenreFamilleDeFamilleNumero(99), FamAucun);

  const uint32_t physique = SousFamille(profs, "Physique"), chimie = SousFamille(profs, "Chimie");
  ASSERT_NE(SousFamille(salles, "Physique"), 0u);  // same name, another family
  EXPECT_EQ(SousFamille(profs, "Physique"), 0u);
  EXPECT_EQ(SousFamilles->NumeroArticleDeFamilleEtNom(profs, "Chimie"), chimie);
  EXPECT_EQ(SousFamilles->NumerosArticlesDeFamilleNumero(profs), (TCardinalDynArray{chimie, physique}));  // by name
  EXPECT_EQ(SousFamilles->NumeroFamilleDeSousFamilleNumero(physique), profs);
  EXPECT_EQ(SousFamilles->NumeroFamilleDeSousFamilleNumero(99), 0u);
  // a sub-family names an existing family, and keeps it
  EXPECT_THROW(SousFamille(0, "X"), EExceptionReferencementInvalide);
  EXPECT_THROW(SousFamille(99, "X"), EExceptionReferencementInvalide);
  EXPECT_THROW(Familles->DetruireCS(profs), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TFamillesTest, DeplacerUnElementLaisseUneSeuleAppartenance) {
  const uint32_t f = Famille(FamProfesseur, "Langues");
  const uint32_t a = SousFamille(f, "Anglais"), b = SousFamille(f, "Allemand");
  const uint32_t prof = R.Prof("DUPONT");
  const uint32_t m = Placer(prof, a);
  ASSERT_NE(m, 0u);
  EXPECT_EQ(Placer(prof, b), 0u);  // one sub-family per family
  TypeRelationFamille r = Appartenance(prof, b);
  r.Ident = Relations->Get(m).Ident;
  Relations->ModifierCS(m, r);
  EXPECT_EQ(Relations->NumerosArticlesDeFamilleNumero(f), (TCardinalDynArray{m}));
  EXPECT_EQ(Relations->NumerosArticlesDeSousFamilleNumero(b), (TCardinalDynArray{m}));
  EXPECT_TRUE(Relations->NumerosArticlesDeSousFamilleNumero(a).empty());
  EXPECT_EQ(Relations->NumeroRelationFamilleParFamilleEtElement(f, prof), m);
  EXPECT_EQ(Relations->NumeroArticleDeFamilleEtElement(f, prof + 1), 0u);
  // the membership keeps its element, its sub-family and its family
  EXPECT_THROW(R.Professeurs->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(SousFamilles->DetruireCS(b), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(SousFamilles->DetruireCS(a));
  EXPECT_THROW(Familles->DetruireCS(f), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TFamillesTest, UnNumeroDElementSousDeuxGenres) {
  // teacher 1 and room 1, teacher 2
  const uint32_t prof = R.Prof("DUPONT"), prof2 = R.Prof("DURAND"), salle = R.Salle("101");
  ASSERT_EQ(prof, salle);
  const uint32_t fp = Famille(FamProfesseur, "P"), fp2 = Famille(FamProfesseur, "P2"), fs = Famille(FamSalle, "S");
  const uint32_t sp = SousFamille(fp, "a"), sp2 = SousFamille(fp2, "a"), ss = SousFamille(fs, "a");
  const uint32_t mp2 = Placer(prof2, sp), mp = Placer(prof, sp), ms = Placer(salle, ss), mp_2 = Placer(prof, sp2);
  ASSERT_NE(mp * mp2 * ms * mp_2, 0u);
  EXPECT_EQ(Relations->NumerosFamillesDElementNumero(prof), (TCardinalDynArray{fp, fp2, fs}));
  EXPECT_EQ(Relations->NumerosArticlesDElementNumeroEtGenre(salle, FamSalle), (TCardinalDynArray{ms}));
  EXPECT_EQ(Relations->NumerosArticlesDElementNumeroEtGenre(prof, FamProfesseur), (TCardinalDynArray{mp, mp_2}));
  EXPECT_TRUE(Relations->NumerosArticlesDElementNumeroEtGenre(prof, FamClasse).empty());
  EXPECT_EQ(Relations->NumerosElementsDeFamilleNumero(fp), (TCardinalDynArray{prof, prof2}));  // ascending
  EXPECT_EQ(Relations->NumerosArticlesDeFamilleNumero(fp), (TCardinalDynArray{mp, mp2}));      // by element
  EXPECT_TRUE(Relations->NumerosElementsDeFamilleNumero(99).empty());
  EXPECT_TRUE(Relations->NumerosFamillesDElementNumero(99).empty());
}

TEST_F(TFamillesTest, LElementEstChercheDansLaTableDeSonGenre) {
  const uint32_t prof = R.Prof("DUPONT");
  const uint32_t matiere = R.Matiere("MATHS"), classe = R.Classe("6A"), groupe = R.Groupe("G"),
                 cours = R.Cours.NouveauCours();
  TypeEleve e = Eleves->NouvelArticle();
  e.Nom = QStringLiteral("MARTIN");
  const uint32_t eleve = Creer(Eleves.get(), e);
  const struct {
    TypeGenreFamille Genre;
    uint32_t Element;
    TXiClientServeur_* Table;
  } cas[] = {{FamMatiere, matiere, R.Matieres},     {FamProfesseur, prof, R.Professeurs.get()},
             {FamGroupe, groupe, R.Groupes.get()},  {FamClasse, classe, R.Classes.get()},
             {FamSalle, R.Salle("101"), R.Salles.get()}, {FamCours, cours, R.Cours.Cours.get()},
             {FamEleve, eleve, Eleves.get()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(EnumTraits<TypeGenreFamille>::Nom(c.Genre).toStdString());
    const uint32_t f = Famille(c.Genre, "F");
    const uint32_t s = SousFamille(f, "a");
    ASSERT_NE(Placer(c.Element, s), 0u);
    EXPECT_THROW(Placer(c.Table->NumeroMax() + 1, s), EExceptionReferencementInvalide);
    EXPECT_THROW(Placer(0, s), EExceptionReferencementInvalide);
    EXPECT_TRUE(c.Table->ArticleEstReference(c.Element));
  }
  // no table for FamAucun: the element is not checked
  const uint32_t aucun = SousFamille(Famille(FamAucun, "F"), "a");
  EXPECT_NE(Placer(12345, aucun), 0u);
  // a membership names an existing sub-family
  TypeRelationFamille r = Appartenance(prof, aucun);
  r.NumeroSousFamille = 0;
  EXPECT_THROW((void)Creer(Relations.get(), r), EExceptionReferencementInvalide);
}

TEST_F(TFamillesTest, UnGenreHorsDuRegistreNEstPasVerifie) {
  // a family byte beyond the members, as a damaged file could hold it: its
  // element is checked against no table and holds none
  const uint32_t prof = R.Prof("DUPONT");
  for (uint8_t g : {uint8_t(8), uint8_t(255)}) {
    const uint32_t f = Famille(TypeGenreFamille(g), "F");
    ASSERT_NE(f, 0u);
    const uint32_t s = SousFamille(f, "a");
    const uint32_t m = Placer(prof, s), autre = Placer(777, s);
    ASSERT_NE(m, 0u);
    ASSERT_NE(autre, 0u);
    EXPECT_EQ(Relations->NumerosArticlesDElementNumeroEtGenre(prof, TypeGenreFamille(g)), (TCardinalDynArray{m}));
  }
  EXPECT_FALSE(R.Professeurs->ArticleEstReference(prof));
  EXPECT_NO_THROW(R.Professeurs->DetruireCS(prof));
}

}  // namespace
