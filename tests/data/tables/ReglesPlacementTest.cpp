#include <gtest/gtest.h>

#include "data/tables/TableKVO_ContrainteMatiereClasse.h"
#include "data/tables/TableKVO_Disponibilite.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeIncompatibiliteMatiereClasse;
using enum TypeGenreRessource;

TEST(IncompatibiliteMatiereClasse, LaMatriceDesRemplacements) {
  // rows: the new kind, columns: the existing one, both in ordinal order
  const char* cMatrice[9] = {
      ".xxxx...x",  // MemeDemiJournee
      "x.xxxx..x",  // MemeJournee
      "xx.xxx.xx",  // DeuxJours
      "xxx.....x",  // SuccessionInterdite
      "xxx.....x",  // MaxHDemiJournee
      ".xx.....x",  // MaxHJournee
      ".......x.",  // OrdreHebdo
      "..x...x..",  // SuccessionImposee
      ".........",  // Rien
  };
  for (auto n : ToutesLesValeurs<TypeIncompatibiliteMatiereClasse>{})
    for (auto e : ToutesLesValeurs<TypeIncompatibiliteMatiereClasse>{})
      EXPECT_EQ(IncompatibiliteRemplace(n, e), cMatrice[uint8_t(n)][uint8_t(e)] == 'x')
          << EnumTraits<TypeIncompatibiliteMatiereClasse>::NomConst(n) << " / "
          << EnumTraits<TypeIncompatibiliteMatiereClasse>::NomConst(e);
  // a byte beyond the enumeration is read nowhere
  EXPECT_FALSE(IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse(200), MemeJournee));
  EXPECT_FALSE(IncompatibiliteRemplace(MemeJournee, TypeIncompatibiliteMatiereClasse(9)));
  EXPECT_TRUE(IncompatibilitesOrientees.Contient(OrdreHebdo));
  EXPECT_FALSE(IncompatibilitesHoraires.Contient(OrdreHebdo));
  EXPECT_EQ(LibellesCourtsSuccessionImposee()[TypeGenreSuccessionImposee::gsiAucune], QString());
  EXPECT_EQ(LibellesSuccessionImposee()[TypeGenreSuccessionImposee::gsiJplus1], QStringLiteral("journée successive"));
  EXPECT_EQ(LibellesPrefAmenagementOptim()[TypePrefAmenagementOptim::paoMatin], QStringLiteral("Finir tôt"));
}

struct TReglesTest : ::testing::Test {
  TReglesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Contraintes.get(), Assouplissements.get(), Incompatibles.get(), Dispos.get(), Prefs.get(), Priorites.get()})
      R.Brancher(t);
    ClasseVide = R.Classe(QString());
    R.Classes->SetNumeroArticleVide(ClasseVide);
    C1 = R.Classe("6A");
    M1 = R.Matiere("MATHS");
    M2 = R.Matiere("FRANC");
    P1 = R.Prof("DUPONT");
    P2 = R.Prof("MARTIN");
  }
  uint32_t Contrainte(uint32_t AClasse, uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre) {
    TypeContrainteMatiereClasse c = Contraintes->NouvelArticle();
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AM1;
    c.NumeroMatiere2 = AM2;
    c.Incompatibilite = AGenre;
    return Creer(Contraintes.get(), c);
  }
  uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                 TypeDomaine ADomaine) {
    TypeDisponibilite d{};
    d.GenreArticle = AGenre;
    d.NumeroArticle = ANumero;
    d.GenreDisponibilite = AGenreDispo;
    d.DomaineDisponibilite = ADomaine;
    return Creer(Dispos.get(), d);
  }

  TTablesRessources R;
  Owned<TXiContrainteMatiereClasse> Contraintes{
      TXiContrainteMatiereClasse::CreerTableIndexee(R.Classes.get(), R.Matieres)};
  Owned<TXiRelationAssouplissementMatiereRessource> Assouplissements{
      TXiRelationAssouplissementMatiereRessource::CreerTableIndexee(R.Classes.get(), R.Matieres)};
  Owned<TXiRelationProfsIncompatibles> Incompatibles{
      TXiRelationProfsIncompatibles::CreerTableIndexee(R.Professeurs.get())};
  Owned<TXiDisponibilite> Dispos{TXiDisponibilite::CreerTableIndexee(R.Classes.get(), R.Cours.Cours.get(),
                                                                     R.Professeurs.get(), R.Salles.get())};
  Owned<TXiPrefsOptim> Prefs{TXiPrefsOptim::CreerTableIndexee(R.Classes.get(), R.Professeurs.get())};
  Owned<TXiPrioriteRessourceGroupeDeSalles> Priorites{TXiPrioriteRessourceGroupeDeSalles::CreerTableIndexee(
      R.Classes.get(), R.Groupes.get(), R.Parties.get(), R.Professeurs.get(), R.Salles.get())};
  uint32_t ClasseVide = 0, C1 = 0, M1 = 0, M2 = 0, P1 = 0, P2 = 0;
};

TEST_F(TReglesTest, ContraintesEntreMatieres) {
  const TypeContrainteMatiereClasse nouvelle = Contraintes->NouvelArticle();
  EXPECT_EQ(nouvelle.Incompatibilite, Rien);
  EXPECT_EQ(nouvelle.MaxHeures, 0u);
  EXPECT_EQ(nouvelle.GenreSuccessionImposee, TypeGenreSuccessionImposee::gsiAucune);

  const uint32_t ab = Contrainte(C1, M1, M2, MemeJournee), ba = Contrainte(C1, M2, M1, MemeJournee);
  const uint32_t soi = Contrainte(C1, M1, M1, SuccessionImposee);
  const uint32_t oh = Contrainte(C1, M1, M2, OrdreHebdo), ohInverse = Contrainte(C1, M2, M1, OrdreHebdo);
  const uint32_t aucune = Contrainte(0, M1, M2, MemeJournee);
  uint32_t n = 99;
  EXPECT_TRUE(Contraintes->ContrainteSymetriqueExiste(*Contraintes->Contenu(ab), n));
  EXPECT_EQ(n, ba);
  // never for a subject with itself, nor for the kinds whose order matters
  EXPECT_FALSE(Contraintes->ContrainteSymetriqueExiste(*Contraintes->Contenu(soi), n));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(Contraintes->ContrainteSymetriqueExiste(*Contraintes->Contenu(oh), n));
  TypeContrainteMatiereClasse si = *Contraintes->Contenu(ab);
  si.Incompatibilite = SuccessionInterdite;
  Contrainte(C1, M2, M1, SuccessionInterdite);
  EXPECT_FALSE(Contraintes->ContrainteSymetriqueExiste(si, n));

  EXPECT_TRUE(Contraintes->Existe(C1, M1, M2, OrdreHebdo, n));
  EXPECT_EQ(n, oh);
  EXPECT_FALSE(Contraintes->Existe(C1, M1, M2, DeuxJours));
  // a second of the same class, subjects and kind is refused
  EXPECT_EQ(Contrainte(C1, M1, M2, MemeJournee), 0u);
  // the constraint of a subject with itself is listed once
  const TCardinalDynArray deM1 = Contraintes->NumerosArticlesDeMatiereNumero(M1);
  EXPECT_EQ(std::count(deM1.begin(), deM1.end(), soi), 1);
  EXPECT_EQ(deM1.size(), 7u);
  EXPECT_EQ(Contraintes->NumerosArticlesDeClasseNumero(0), (TCardinalDynArray{aucune}));
  // every class, by class
  EXPECT_EQ(Contraintes->NumerosArticlesDeMatiere1et2(M1, M2), (TCardinalDynArray{aucune, ab, oh}));
  EXPECT_EQ(Contraintes->NumerosArticlesDeMatiere2Numero(M1), (TCardinalDynArray{ba, soi, ohInverse, 7}));
  // two existing subjects are required, the class may be 0
  EXPECT_THROW(Contrainte(C1, M1, 0, Rien), EExceptionReferencementInvalide);
  EXPECT_THROW(R.Matieres->DetruireCS(M2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TReglesTest, AssouplissementsEtProfesseursIncompatibles) {
  using enum TypeDiagnostic;
  const TypeRelationAssouplissementMatiereRessource defaut = Assouplissements->NouvelArticle();
  EXPECT_EQ(defaut.Diagnostic, DiagAucun);
  EXPECT_EQ(defaut.GenreRessource, Classe);
  EXPECT_EQ(defaut.NumeroRessource, ClasseVide);
  EXPECT_EQ(defaut.NumeroMatiere, R.Matieres->NumeroArticleVide());
  const uint32_t vide = Creer(Assouplissements.get(), defaut);
  ASSERT_NE(vide, 0u);
  EXPECT_TRUE(Assouplissements->EstSupprimable(vide));  // while no empty article is known
  Assouplissements->SetNumeroArticleVide(vide);
  EXPECT_FALSE(Assouplissements->EstSupprimable(vide));
  EXPECT_FALSE(Assouplissements->EstModifiable(vide));

  auto relacher = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    return Creer(Assouplissements.get(),
                 TypeRelationAssouplissementMatiereRessource{0, DiagOrdreHebdo, AGenre, ANumero, M1});
  };
  const uint32_t deClasse = relacher(Classe, C1);
  // a teacher whose number is the class's
  ASSERT_EQ(P1, 1u);
  ASSERT_EQ(ClasseVide, 1u);
  const uint32_t deProf = relacher(Professeur, P1);
  EXPECT_TRUE(Assouplissements->EstSupprimable(deProf));
  EXPECT_FALSE(Assouplissements->EstModifiable(deProf));
  EXPECT_EQ(Assouplissements->NumerosArticlesDeRessourceNumero(C1), (TCardinalDynArray{deClasse}));
  EXPECT_EQ(Assouplissements->NumerosArticlesDeRessourceNumero(P1), (TCardinalDynArray{vide}));
  EXPECT_EQ(Assouplissements->NumerosArticlesDeRessourceNumeroEtGenre(P1, Professeur), (TCardinalDynArray{deProf}));
  EXPECT_EQ(Assouplissements->NumeroArticleDeDiagnosticRessourceEtMatiere(DiagOrdreHebdo, Professeur, P1, M1), deProf);
  EXPECT_EQ(relacher(Professeur, P1), 0u);
  // the teacher is held by its relaxation, not by the class's of the same number
  EXPECT_THROW(R.Professeurs->DetruireCS(P1), EExceptionReferencementArticleSurSuppression);
  Assouplissements->DetruireCS(deProf);
  EXPECT_NO_THROW(R.Professeurs->DetruireCS(P1));
  Assouplissements->Vider();
  EXPECT_EQ(Assouplissements->NumeroArticleVide(), 0u);

  const uint32_t p3 = R.Prof("PETIT");
  const uint32_t a = Creer(Incompatibles.get(), TypeRelationProfsIncompatibles{0, P2, p3});
  const uint32_t b = Creer(Incompatibles.get(), TypeRelationProfsIncompatibles{0, p3, P2});
  const uint32_t p4 = R.Prof("GRAND");
  const uint32_t c = Creer(Incompatibles.get(), TypeRelationProfsIncompatibles{0, p4, p3});
  EXPECT_EQ(Incompatibles->NumeroArticleDeProf1EtProf2(P2, p3), a);
  EXPECT_EQ(Incompatibles->NumeroArticleDeProf1EtProf2(p3, P2), b);
  // first where it is first, then where it is second
  EXPECT_EQ(Incompatibles->NumerosArticlesDeProfNumero(p3), (TCardinalDynArray{b, a, c}));
  EXPECT_EQ(Incompatibles->NumerosProf1sDeProf2Numero(p3), (TCardinalDynArray{P2, p4}));
  EXPECT_EQ(Incompatibles->NumerosProf2sDeProf1Numero(P2), (TCardinalDynArray{p3}));
}

TEST_F(TReglesTest, DisponibilitesParSemaines) {
  using enum TypeGenreDisponibilite;
  using enum TypeGenreArticleDispo;
  const uint32_t dure = Dispo(GA_Professeur, P1, GD_IndisponibiliteDure, TypeDomaine{3, 4});
  const uint32_t voeu = Dispo(GA_Professeur, P1, GD_Voeu, TypeDomaine{10});
  const uint32_t souple = Dispo(GA_Professeur, P1, GD_IndisponibiliteSouple, TypeDomaine{3});
  const uint32_t vide = Dispo(GA_Professeur, P1, GD_Priorite1, TypeDomaine{});
  const uint32_t autre = Dispo(GA_Professeur, P2, GD_IndisponibiliteDure, TypeDomaine{4});
  const uint32_t classe = Dispo(GA_Classe, C1, GD_Voeu, TypeDomaine{4});
  // wishes, then soft, then hard, then priorities
  EXPECT_EQ(Dispos->NumerosArticlesDArticleNumeroEtGenre(P1, GA_Professeur),
            (TCardinalDynArray{voeu, souple, dure, vide}));
  EXPECT_EQ(Dispos->NumerosArticlesDuGenre(GA_Professeur), (TCardinalDynArray{voeu, souple, dure, vide, autre}));
  struct Cas {
    TypeDomaine Reference;
    TCardinalDynArray Attendu;
  };
  for (const Cas& c : {Cas{TypeDomaine{4, 5}, {dure}}, Cas{TypeDomaine{5, 6}, {}}, Cas{TypeDomaine{3}, {dure}},
                       Cas{TypeDomaine::DepuisMot(uint64_t(1) << 53), {}}, Cas{TypeDomaine::DepuisMot(1), {}}})
    EXPECT_EQ(Dispos->NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(P1, GA_Professeur, GD_IndisponibiliteDure,
                                                                       c.Reference),
              c.Attendu);
  EXPECT_EQ(Dispos->NumerosArticlesDArticleNumeroEtGenrePourDomaine(P1, GA_Professeur, false, TypeDomaine{3}),
            (TCardinalDynArray{souple, dure}));
  // an empty week set only with ATout
  EXPECT_EQ(Dispos->NumerosArticlesDArticleNumeroEtGenrePourDomaine(P1, GA_Professeur, true, TypeDomaine{}),
            (TCardinalDynArray{voeu, souple, dure, vide}));
  EXPECT_TRUE(Dispos->NumerosArticlesDArticleNumeroEtGenrePourDomaine(P1, GA_Professeur, false,
                                                                      TypeDomaine::DepuisMot(~uint64_t(0) &
                                                                                             ~TypeDomaine::kMasqueSemaines))
                  .empty());
  // the kind decides the table: the class is held, a course of another number is not checked against it
  EXPECT_THROW(R.Classes->DetruireCS(C1), EExceptionReferencementArticleSurSuppression);
  Dispos->DetruireCS(classe);
  EXPECT_THROW(Dispo(GA_Cours, 999, GD_Voeu, TypeDomaine{1}), EExceptionReferencementInvalide);
  const uint32_t cours = R.Cours.NouveauCours();
  EXPECT_NE(Dispo(GA_Cours, cours, GD_Voeu, TypeDomaine{1}), 0u);
  // a kind byte beyond the registry designates no table and is read nowhere
  EXPECT_NE(Dispo(TypeGenreArticleDispo(7), 999, GD_Voeu, TypeDomaine{1}), 0u);
}

TEST_F(TReglesTest, PreferencesEtPriorites) {
  using enum TypePrefAmenagementOptim;
  const TypePrefsOptim defaut = Prefs->GetOrDefault(Professeur, P1);
  EXPECT_EQ(defaut.Preference, paoAucune);
  EXPECT_EQ(defaut.NbTrous, 2);
  EXPECT_EQ(defaut.Ident, 0u);
  EXPECT_EQ(defaut.NumeroRessource, P1);
  TypePrefsOptim p = Prefs->NouvelArticle();
  p.GenreRessource = Professeur;
  p.NumeroRessource = P1;
  p.Preference = paoCondenser;
  p.NbTrous = 5;
  const uint32_t n = Creer(Prefs.get(), p);
  const TypePrefsOptim lue = Prefs->GetOrDefault(Professeur, P1);
  EXPECT_EQ(lue.Preference, paoCondenser);
  EXPECT_EQ(lue.NbTrous, 5);
  EXPECT_EQ(lue.Ident, Prefs->Contenu(n)->Ident);
  EXPECT_EQ(Creer(Prefs.get(), p), 0u);  // one per resource
  EXPECT_EQ(Prefs->NumerosArticlesDeRessourceNumeroEtGenre(P1, Professeur), (TCardinalDynArray{n}));
  EXPECT_EQ(Prefs->GetOrDefault(Classe, P1).Ident, 0u);

  const uint32_t groupe = R.Salle("LABOS"), salle = R.Salle("S1");
  const uint32_t g1 = R.Groupe("G1"), partie = R.Partie(C1, "P");
  const TypePrioriteRessourceGroupeDeSalles nouvelle = Priorites->NouvelArticle();
  EXPECT_EQ(nouvelle.GenreRessource, Classe);
  EXPECT_THROW((void)Priorites->CreerCS(nouvelle), EExceptionReferencementInvalide);
  auto priorite = [&](TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ARang) {
    return Creer(Priorites.get(), TypePrioriteRessourceGroupeDeSalles{0, groupe, ANumero, AGenre, ARang});
  };
  const uint32_t s = priorite(Salle, salle, 1), c = priorite(Classe, C1, 2), pr2 = priorite(Professeur, P2, 3),
                 pr1 = priorite(Professeur, P1, 1), g = priorite(Groupe, g1, 9), pa = priorite(PartieDivision, partie, 0);
  // by kind in the enumeration's order, each by rank
  EXPECT_EQ(Priorites->NumerosArticlesDeGroupeDeSallesNumero(groupe), (TCardinalDynArray{pr1, pr2, g, c, pa, s}));
  EXPECT_EQ(Priorites->NumeroArticleDeGroupeEtRessource(groupe, Professeur, P2), pr2);
  EXPECT_EQ(Priorites->NumerosArticlesDeRessourceNumeroEtGenre(P1, Professeur), (TCardinalDynArray{pr1}));
  EXPECT_EQ(priorite(Professeur, P1, 4), 0u);
  EXPECT_THROW(R.Salles->DetruireCS(groupe), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
