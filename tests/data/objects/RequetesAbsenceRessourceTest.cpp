#include "data/objects/RequetesAbsenceRessource.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;

// Monday to Friday, 10 places a day, the lunch break on places 4 and 5;
// week 1 from Monday 31 August 2026; a trip reason accompanied by teachers.
class RequetesAbsenceRessourceTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    TypeMotifAbsenceRessource m = B->FMotifAbsenceRessource->NouvelArticle();
    m.Libelle = QStringLiteral("Sortie");
    m.StatutMotif[G::Professeur] = TypeStatutMotif::Accompagnateur;
    Sortie = Creer(B->FMotifAbsenceRessource, m);
    m.Libelle = QStringLiteral("Maladie");
    m.StatutMotif[G::Professeur] = TypeStatutMotif::Personnel;
    Maladie = Creer(B->FMotifAbsenceRessource, m);
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("3A");
    Classe = Creer(B->FClasse, k);
    k.Nom = QStringLiteral("3B");
    Classe2 = Creer(B->FClasse, k);
    P1 = Prof("Martin");
    P2 = Prof("Durand");
    P3 = Prof("Petit");
  }
  uint32_t Prof(const char* ANom) {
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    return Creer(B->FProfesseur, p);
  }
  static TypeAbsenceRessource Enr(G AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    TypeAbsenceRessource a{};
    a.GenreRessource = AGenre;
    a.NumeroRessource = ANumero;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif;
    return a;
  }
  uint32_t Absence(G AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    return Creer(B->FAbsenceRessource, Enr(AGenre, ANumero, ADebut, AFin, AMotif));
  }
  void Associer(uint32_t AAbsence, uint32_t AProf) {
    TypeRelationAbsenceProf r{};
    r.NumeroAbsence = AAbsence;
    r.NumeroProf = AProf;
    Creer(B->FRelationAbsenceProf, r);
  }
  TRequetesAbsenceRessource* R() { return B->FRequetesAbsenceRessource; }
  uint32_t Sortie = 0, Maladie = 0, Classe = 0, Classe2 = 0, P1 = 0, P2 = 0, P3 = 0;
};

TEST_F(RequetesAbsenceRessourceTest, AccompanyingAbsences) {
  const uint32_t sortie = Absence(G::Classe, Classe, 100, 120, Sortie);
  const uint32_t autreSortie = Absence(G::Classe, Classe2, 300, 310, Sortie);
  const uint32_t couvre = Absence(G::Professeur, P1, 95, 125, Sortie);
  const uint32_t courte = Absence(G::Professeur, P2, 100, 119, Sortie);
  const uint32_t deux = Absence(G::Professeur, P3, 90, 320, Sortie);
  const uint32_t malade = Absence(G::Professeur, P2, 90, 130, Maladie);
  Associer(sortie, P3);
  struct Cas {
    const char* Nom;
    uint32_t A, B;
    bool Associations, Attendu;
  } const cas[] = {
      {"covers it, same trip reason", couvre, sortie, false, true},
      {"ends one place earlier", courte, sortie, false, false},
      {"another reason", malade, sortie, false, false},
      {"not associated", couvre, sortie, true, false},
      {"associated", deux, sortie, true, true},
      {"a class does not accompany", sortie, couvre, false, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(c.A, c.B, c.Associations), c.Attendu) << c.Nom;
  EXPECT_TRUE(R()->LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(couvre, sortie, false));
  EXPECT_FALSE(R()->LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(deux, sortie, false));
  Associer(autreSortie, P3);
  Associer(sortie, P1);
  // P3 accompanies both trips: it is in neither list
  EXPECT_EQ(R()->NumerosAbsenceAccompagnantUniquementAbsenceNumero(sortie, {}), TCardinalDynArray{couvre});
  EXPECT_EQ(R()->NumerosAbsenceAccompagnantUniquementAbsenceNumero(autreSortie, {}), TCardinalDynArray{});
  EXPECT_EQ(R()->NumerosAbsenceAccompagnantUniquementAbsenceNumero(sortie, {P1}), TCardinalDynArray{});
  EXPECT_EQ(R()->NumerosAbsenceAccompagnantUniquementAbsenceNumero(999, {}), TCardinalDynArray{});
  EXPECT_THROW(R()->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(999, sortie, false), EExceptionArticleInexistant);
  EXPECT_EQ(R()->StatutMotifDeAbsenceNumero(couvre), TypeStatutMotif::Accompagnateur);
  EXPECT_EQ(R()->StatutMotifDeAbsenceNumero(999), TypeStatutMotif::SMAucun);
}

TEST_F(RequetesAbsenceRessourceTest, MergingAcrossAClosedWeekend) {
  const uint32_t lundi2 = Absence(G::Professeur, P1, 70, 79, Maladie);
  const uint32_t mardi2 = Absence(G::Professeur, P1, 80, 89, Maladie);
  const uint32_t vendredi = 40;
  struct Cas {
    const char* Nom;
    uint32_t Existante;
    TypeAbsenceRessource Nouvelle;
    bool Attendu;
  } const cas[] = {
      {"ending on Friday, the other starting on Monday", lundi2, Enr(G::Professeur, P1, vendredi, vendredi + 9, Maladie),
       true},
      {"the other starting on Tuesday", mardi2, Enr(G::Professeur, P1, vendredi, vendredi + 9, Maladie), false},
      {"ending just before", mardi2, Enr(G::Professeur, P1, 75, 79, Maladie), true},
      {"another reason", lundi2, Enr(G::Professeur, P1, 69, 69, Sortie), false},
      {"another teacher", lundi2, Enr(G::Professeur, P2, 69, 69, Maladie), false},
      {"not ending on the last place of its day", lundi2, Enr(G::Professeur, P1, vendredi, vendredi + 8, Maladie),
       false},
      {"a missing absence", 999, Enr(G::Professeur, P1, 60, 69, Maladie), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(R()->UnionPossibleAvecAbsenceNumero(c.Existante, c.Nouvelle), c.Attendu) << c.Nom;

  uint32_t d = 0, f = 0, sd = 0, sf = 0;
  const uint32_t weekend = Absence(G::Professeur, P2, 45, 79, Maladie);  // Friday slot 5 to Monday slot 9
  EXPECT_TRUE(R()->LimitesDeLAbsenceNumero(weekend, d, f, sd, sf));
  EXPECT_EQ(std::tuple(d, f, sd, sf), std::tuple(45u, 9u, 1u, 2u));
  EXPECT_THROW(R()->LimitesDeLAbsenceNumero(999, d, f, sd, sf), EExceptionArticleInexistant);
  EXPECT_EQ(R()->DomaineDeLAbsenceNumero(weekend), (TypeDomaine{1, 2}));
  EXPECT_EQ(R()->DomaineDeLAbsenceNumero(999), DomaineVide);
}

TEST_F(RequetesAbsenceRessourceTest, HalfDaysAway) {
  Ferie(D0 + 2);                                 // Wednesday of week 1
  Absence(G::Professeur, P1, 3, 4, Maladie);     // Monday: last morning place and first of the lunch break
  Absence(G::Professeur, P1, 15, 15, Maladie);   // Tuesday: the lunch break only
  Absence(G::Professeur, P1, 20, 29, Maladie);   // Wednesday: a public holiday
  Absence(G::Professeur, P1, 36, 39, Maladie);   // Thursday afternoon
  Absence(G::Professeur, P1, 48, 62, Maladie);   // Friday end, then the weekend
  Absence(G::Professeur, P1, 200, 100, Maladie); // ends before it starts: nothing
  Absence(G::Professeur, P2, 0, 0xFFFFFFF0u, Maladie);  // hostile: stops at 52 weeks
  EnsembleCardinal matins, apresMidis;
  matins.Add(999);
  R()->DemiJourneesAbsenceProfesseurNumero(P1, matins, apresMidis);
  EXPECT_EQ(matins.Items(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(apresMidis.Items(), (std::vector<uint32_t>{1, 3, 4}));
  R()->DemiJourneesAbsenceProfesseurNumero(P2, matins, apresMidis);
  EXPECT_EQ(matins.Count(), 52 * 5 - 1);  // every open day but the holiday
}

TEST_F(RequetesAbsenceRessourceTest, AbsentAtADate) {
  Absence(G::Classe, Classe, 70, 74, Maladie);   // Monday of week 2, morning
  Absence(G::Classe, Classe, 75, 79, Maladie);   // and afternoon
  Absence(G::Classe, Classe2, 80, 86, Maladie);  // Tuesday, overlapping absences covering the day
  Absence(G::Classe, Classe2, 83, 89, Maladie);
  Absence(G::Classe, Classe2, 90, 95, Maladie);  // Wednesday, twice the same morning
  Absence(G::Classe, Classe2, 90, 95, Sortie);
  Absence(G::Classe, Classe2, 100, 100, Maladie);  // Thursday's first place only
  struct Cas {
    uint32_t Classe;
    TDateTime Date;
    uint32_t Place;
    bool Attendu;
  } const cas[] = {
      {Classe, D0 + 7, 2, true},     {Classe, D0 + 7, 10, true},   {Classe, D0 + 8, 10, false},
      {Classe, D0 - 1, 2, false},    {Classe2, D0 + 8, 10, true},  {Classe2, D0 + 9, 10, false},
      {Classe2, D0 + 9, 7, false},   {Classe2, D0 + 9, 5, true},   {Classe2, D0 + 10, 0, true},
      // Wednesday's whole day is not complete; Thursday's first place, one
      // day further, does not count for it
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->LaRessourceNumeroDuGenreEstAbsenteALaDate(c.Classe, G::Classe, c.Date, c.Place), c.Attendu)
        << c.Date.Value - D0.Value << " " << c.Place;
}

}  // namespace
}  // namespace kvo
