#include <gtest/gtest.h>

#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"
#include "data/tables/TableKVO_RelationRemplacantMatiere.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;
using enum TypeMotifAbsenceParDefaut;
using enum TypeStatutMotif;

TEST(MotifsAbsenceStd, LesQuinzeMotifsIntegres) {
  struct TCas {
    TypeMotifAbsenceParDefaut Genre;
    const char* Libelle;
    TColor Couleur;
    TypeStatutMotif Prof, Classe;
  };
  const TCas cas[] = {
      {madMaladie, "Maladie", 0x00FFFF, Personnel, SMAucun},
      {madGardeEnfant, "Garde d'enfant", 0x0000FF, Personnel, SMAucun},
      {madEvenementFamilial, "Evènement familial", 0xFF8080, Personnel, SMAucun},
      {madConvenancePersonnel, "Convenance personnelle", 0xFF0000, Personnel, SMAucun},
      {madExamens, "Examens", 0x40FF00, Personnel, SMAucun},
      {madAutres, "Autres", 0xFF80FF, Personnel, SMAucun},
      {madFormationEtConcours, "Formations et concours", 0xFFFF00, Administratif, SMAucun},
      {madSyndicat, "Syndicat", 0x808040, Administratif, SMAucun},
      {madFunctionsElectives, "Fonctions électives", 0x0080FF, Administratif, SMAucun},
      {madReunionsInternes, "Réunions internes", 0x008080, Administratif, SMAucun},
      {madSortiePedagogique, "Sortie pédagogique", 0x800080, Accompagnateur, AbsEleve},
      {madActiviteSportive, "Activité sportive", 0x808000, Accompagnateur, AbsEleve},
      {madActiviteCulturelle, "Activité culturelle", 0xF0CAA6, Accompagnateur, AbsEleve},
      {madMetierama, "Métiérama", 0x000080, Accompagnateur, AbsEleve},
      {madStage, "Stage", 0xFF00FF, SMAucun, AbsEleve},
  };
  ASSERT_EQ(std::size(cas), cMotifsAbsenceStd.size());
  for (std::size_t i = 0; i < cMotifsAbsenceStd.size(); ++i) {
    SCOPED_TRACE(cas[i].Libelle);
    const TypeMotifAbsenceRessource m = ArticleMotifAbsenceStd(cMotifsAbsenceStd[i]);
    EXPECT_EQ(m.GenreDefaut, cas[i].Genre);
    EXPECT_EQ(uint8_t(m.GenreDefaut), i + 1);  // madMaladie to madStage in ordinal order
    EXPECT_EQ(QString(m.Libelle), QString::fromUtf8(cas[i].Libelle));
    EXPECT_EQ(m.CouleurMotif, cas[i].Couleur);
    EXPECT_EQ(m.StatutMotif[Professeur], cas[i].Prof);
    for (TypeGenreRessource g : {Groupe, Classe, PartieDivision}) EXPECT_EQ(m.StatutMotif[g], cas[i].Classe);
    EXPECT_EQ(m.StatutMotif[Salle], SMAucun);
    EXPECT_EQ(m.StatutDEP, TypeStatutDEP::depAucun);
  }
}

struct TAbsencesTest : ::testing::Test {
  TAbsencesTest() {
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Motifs.get(), Absences.get(), Liens.get(), Remplacants.get()})
      R.Brancher(t);
    P1 = R.Prof("DUPONT");
    P2 = R.Prof("MARTIN");
    P3 = R.Prof("DURAND");
    C1 = R.Classe("6A");
    S1 = R.Salle("101");
    Motif = MotifUtilisateur("Jury");
  }
  uint32_t MotifUtilisateur(const QString& ALibelle) {
    TypeMotifAbsenceRessource m = Motifs->NouvelArticle();
    m.Libelle = ALibelle;
    return Creer(Motifs.get(), m);
  }
  // The stored tables' step for the built-in reasons: a label already
  // there is taken as it is.
  void MotifsStandard() {
    for (const TypeMotifAbsenceStd& s : cMotifsAbsenceStd) {
      const TypeMotifAbsenceRessource m = ArticleMotifAbsenceStd(s);
      uint32_t n = Motifs->NumeroArticleDeLibelle(m.Libelle);
      if (!n) n = Creer(Motifs.get(), m);
      Motifs->AffecterMotifStandard(s.GenreDefaut, n);
    }
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif = 0) {
    TypeAbsenceRessource a = Absences->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif ? AMotif : Motif;
    return Creer(Absences.get(), a);
  }
  uint32_t Lien(uint32_t AAbsence, uint32_t AProf) { return Creer(Liens.get(), TypeRelationAbsenceProf{0, AAbsence, AProf}); }

  TTablesRessources R;
  Owned<TXiMotifAbsenceRessource> Motifs{TXiMotifAbsenceRessource::CreerTableIndexee()};
  Owned<TXiAbsenceRessource> Absences{
      TXiAbsenceRessource::CreerTableIndexee(R.Classes.get(), Motifs.get(), R.Professeurs.get())};
  Owned<TXiRelationAbsenceProf> Liens{TXiRelationAbsenceProf::CreerTableIndexee(Absences.get(), R.Professeurs.get())};
  Owned<TXiRelationRemplacantMatiere> Remplacants{
      TXiRelationRemplacantMatiere::CreerTableIndexee(R.Matieres, R.Professeurs.get())};
  uint32_t P1 = 0, P2 = 0, P3 = 0, C1 = 0, S1 = 0, Motif = 0;
};

TEST_F(TAbsencesTest, StatutsEtProtectionDesMotifs) {
  // a number naming no reason
  EXPECT_EQ(Motifs->StatutMotif(99, Professeur), SMAucun);
  EXPECT_FALSE(Motifs->EstUnMotifStandard(99));
  EXPECT_TRUE(Motifs->EstModifiable(99));
  EXPECT_TRUE(Motifs->EstSupprimable(99));
  EXPECT_EQ(Motifs->NumeroArticleDeLibelle(Type_ChaineCourte25("Maladie")), 0u);

  // the user made "Maladie" before the built-ins were checked: it is found by
  // its label and registered, but stays the user's
  const uint32_t maladie = MotifUtilisateur("Maladie");
  MotifsStandard();
  EXPECT_EQ(Motifs->NombreArticles(), 16u);
  EXPECT_EQ(Motifs->NumeroMotifStandard(madMaladie), maladie);
  EXPECT_FALSE(Motifs->EstUnMotifStandard(maladie));
  EXPECT_TRUE(Motifs->EstModifiable(maladie));
  EXPECT_TRUE(Motifs->EstSupprimable(maladie));
  EXPECT_EQ(Motifs->StatutMotif(maladie, Professeur), SMAucun);

  const uint32_t stage = Motifs->NumeroMotifStandard(madStage);
  ASSERT_NE(stage, 0u);
  EXPECT_TRUE(Motifs->EstUnMotifStandard(stage));
  EXPECT_FALSE(Motifs->EstModifiable(stage));
  EXPECT_FALSE(Motifs->EstSupprimable(stage));
  EXPECT_EQ(Motifs->StatutMotif(stage, Professeur), SMAucun);
  EXPECT_EQ(Motifs->StatutMotif(stage, PartieDivision), AbsEleve);
  EXPECT_EQ(Motifs->StatutMotif(Motifs->NumeroMotifStandard(madSyndicat), Professeur), Administratif);
  // a kind beyond the enumeration reads no status and records nothing
  EXPECT_EQ(Motifs->StatutMotif(stage, TypeGenreRessource(200)), SMAucun);
  Motifs->AffecterMotifStandard(TypeMotifAbsenceParDefaut(16), stage);
  EXPECT_EQ(Motifs->NumeroMotifStandard(TypeMotifAbsenceParDefaut(16)), 0u);

  // labels are unique, case ignored
  EXPECT_EQ(MotifUtilisateur("STAGE"), 0u);
  EXPECT_EQ(Motifs->NumeroArticleDeLibelle(Type_ChaineCourte25("Stage")), stage);
}

TEST_F(TAbsencesTest, LesMotifsStandardSuiventTransactionsCopieEtVidage) {
  MotifsStandard();
  const uint32_t examens = Motifs->NumeroMotifStandard(madExamens);
  Motifs->InitTransaction();
  Motifs->AffecterMotifStandard(madExamens, 0);
  EXPECT_EQ(Motifs->NumeroMotifStandard(madExamens), 0u);
  Motifs->Rollback();
  EXPECT_EQ(Motifs->NumeroMotifStandard(madExamens), examens);

  // the copy renumbers: a hole in the source closes up in the copy
  ASSERT_TRUE(Motifs->DetruireArticle(Motif));
  Owned<TXiMotifAbsenceRessource> copie{TXiMotifAbsenceRessource::CreerTableIndexee()};
  copie->Assign(Motifs.get());
  EXPECT_EQ(copie->NombreArticles(), 15u);
  for (const TypeMotifAbsenceStd& s : cMotifsAbsenceStd) {
    const uint32_t n = copie->NumeroMotifStandard(s.GenreDefaut);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(copie->Get(n).GenreDefaut, s.GenreDefaut);
  }
  Motifs->Vider();
  EXPECT_EQ(Motifs->NumeroMotifStandard(madExamens), 0u);
}

TEST_F(TAbsencesTest, PlacesOrdresEtClesDesAbsences) {
  EXPECT_EQ(Absences->NouvelArticle().NumeroMotif, 0u);
  EXPECT_TRUE(Absences->NumerosArticlesDeRessourceNumeroEtGenre(P1, Professeur).empty());
  EXPECT_TRUE(Absences->NumerosArticlesDuGenre(Professeur).empty());
  EXPECT_FALSE(Absences->ToutesLesAbsencesOntLeMemeMotif({}));

  const uint32_t autre = MotifUtilisateur("Formation");
  // the first starts earlier and ends later
  const uint32_t longue = Absence(Professeur, P1, 100, 200);
  const uint32_t courte = Absence(Professeur, P1, 120, 150, autre);
  const uint32_t salle = Absence(Salle, S1, 10, 20);
  // same resource, reason and first place: refused; another reason is another absence
  EXPECT_EQ(Absence(Professeur, P1, 100, 300), 0u);
  EXPECT_EQ(Absences->NumeroArticleDeRessourceMotifEtDebut(Professeur, P1, Motif, 100), longue);
  EXPECT_EQ(Absences->NumeroArticleDeRessourceMotifEtDebut(Professeur, P1, autre, 100), 0u);
  // overlapping absences stay apart
  const uint32_t chevauche = Absence(Professeur, P1, 110, 130);
  EXPECT_NE(chevauche, 0u);

  EXPECT_EQ(Absences->NumerosArticlesDeRessourceNumeroEtGenre(P1, Professeur),
            (TCardinalDynArray{chevauche, courte, longue}));
  EXPECT_EQ(Absences->NumerosArticlesDeRessourceNumeroEtGenreParDebut(P1, Professeur),
            (TCardinalDynArray{longue, chevauche, courte}));
  EXPECT_EQ(Absences->NumerosArticlesDuGenre(Professeur), (TCardinalDynArray{longue, chevauche, courte}));
  EXPECT_EQ(Absences->NumerosArticlesDuGenre(Salle), (TCardinalDynArray{salle}));
  EXPECT_EQ(Absences->NumerosArticlesDeMotifNumero(Motif), (TCardinalDynArray{longue, salle, chevauche}));

  struct TCas {
    uint32_t Debut, Fin;
    bool Contient;
  };
  for (const TCas& c : {TCas{100, 200, true}, TCas{99, 200, false}, TCas{100, 201, false}, TCas{150, 150, true},
                        TCas{0, 0xFFFFFFFF, false},
                        // only the two bounds are compared: an inverted range inside passes
                        TCas{170, 130, true}}) {
    SCOPED_TRACE(testing::Message() << c.Debut << "-" << c.Fin);
    EXPECT_EQ(Absences->ContientPlaces(longue, c.Debut, c.Fin), c.Contient);
  }
  // an absence whose start is after its end is kept as given, and contains no range
  const uint32_t inversee = Absence(Salle, S1, 50, 40);
  ASSERT_NE(inversee, 0u);
  EXPECT_FALSE(Absences->ContientPlaces(inversee, 45, 45));
  EXPECT_EQ(Absences->NumerosArticlesDeRessourceNumeroEtGenre(S1, Salle), (TCardinalDynArray{salle, inversee}));
  EXPECT_THROW((void)Absences->ContientPlaces(999, 1, 1), EExceptionArticleInexistant);

  EXPECT_TRUE(Absences->ToutesLesAbsencesOntLeMemeMotif({courte}));
  EXPECT_TRUE(Absences->ToutesLesAbsencesOntLeMemeMotif({longue, salle, chevauche}));
  EXPECT_FALSE(Absences->ToutesLesAbsencesOntLeMemeMotif({longue, courte}));
  // stops at the first difference, before the missing number
  EXPECT_FALSE(Absences->ToutesLesAbsencesOntLeMemeMotif({longue, courte, 999}));
  EXPECT_THROW((void)Absences->ToutesLesAbsencesOntLeMemeMotif({longue, 999}), EExceptionArticleInexistant);
}

TEST_F(TAbsencesTest, ReferencesDesAbsences) {
  // no reason, a missing reason, a missing resource, a resource of another kind's number
  TypeAbsenceRessource a = Absences->NouvelArticle();
  a.GenreRessource = Professeur;
  a.NumeroRessource = P1;
  EXPECT_THROW((void)Creer(Absences.get(), a), EExceptionReferencementInvalide);
  a.NumeroMotif = 99;
  EXPECT_THROW((void)Creer(Absences.get(), a), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(Classe, 77, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(Professeur, 0, 1, 2), EExceptionReferencementInvalide);
  const uint32_t absence = Absence(Classe, C1, 1, 2);
  EXPECT_THROW(Motifs->DetruireCS(Motif), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Classes->DetruireCS(C1), EExceptionReferencementArticleSurSuppression);
  Absences->DetruireCS(absence);
  EXPECT_NO_THROW(Motifs->DetruireCS(Motif));
}

TEST_F(TAbsencesTest, ProfsAssociesAuxAbsencesDeClasses) {
  const uint32_t classe = Absence(Classe, C1, 10, 20);
  const uint32_t prof = Absence(Professeur, P1, 10, 20);
  const uint32_t salle = Absence(Salle, S1, 10, 20);
  for (uint32_t a : {classe, prof, salle}) {
    Lien(a, P3);
    Lien(a, P2);
  }
  EXPECT_EQ(Lien(classe, P2), 0u);
  EXPECT_EQ(Liens->ListeDesProfsAssociesAAbsenceClasseNumero(classe), (ListeCardinal{P2, P3}));
  // the links exist, but only a group, a class or a part of class is accompanied
  EXPECT_EQ(Liens->NumerosProfsDAbsenceNumero(prof), (TCardinalDynArray{P2, P3}));
  EXPECT_EQ(Liens->ListeDesProfsAssociesAAbsenceClasseNumero(prof).Count(), 0);
  EXPECT_EQ(Liens->ListeDesProfsAssociesAAbsenceClasseNumero(salle).Count(), 0);
  EXPECT_THROW((void)Liens->ListeDesProfsAssociesAAbsenceClasseNumero(999), EExceptionArticleInexistant);

  EXPECT_EQ(Liens->NumerosAbsencesDeProfNumero(P2), (TCardinalDynArray{classe, prof, salle}));
  EXPECT_EQ(Liens->NumeroArticleDeProfEtAbsence(P3, prof), Liens->NumeroArticleDAbsenceEtProf(prof, P3));
  EXPECT_TRUE(Liens->NumerosArticlesDeProfNumero(P1).empty());
  EXPECT_THROW(Absences->DetruireCS(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Professeurs->DetruireCS(P3), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TAbsencesTest, MatieresDesRemplacants) {
  const uint32_t maths = R.Matiere("MATHS"), anglais = R.Matiere("ANG");
  const uint32_t p2Anglais = Creer(Remplacants.get(), TypeRelationRemplacantMatiere{0, P2, anglais});
  const uint32_t p1Anglais = Creer(Remplacants.get(), TypeRelationRemplacantMatiere{0, P1, anglais});
  const uint32_t p1Maths = Creer(Remplacants.get(), TypeRelationRemplacantMatiere{0, P1, maths});
  EXPECT_EQ(Remplacants->NumerosArticlesDeRemplacantNumero(P1), (TCardinalDynArray{p1Maths, p1Anglais}));
  EXPECT_EQ(Remplacants->NumerosMatieresDeRemplacantNumero(P1), (TCardinalDynArray{maths, anglais}));
  EXPECT_EQ(Remplacants->NumerosRemplacantsDeMatiereNumero(anglais), (TCardinalDynArray{P1, P2}));
  EXPECT_EQ(Remplacants->NumerosArticlesDeMatiereNumero(anglais), (TCardinalDynArray{p1Anglais, p2Anglais}));
  EXPECT_TRUE(Remplacants->NumerosMatieresDeRemplacantNumero(P3).empty());
  EXPECT_THROW(R.Matieres->DetruireCS(maths), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
