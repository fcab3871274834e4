#include "data/objects/RequetesPlaces.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

// The grid week from Monday with Wednesday and Sunday closed (J = 5,
// W = 70); the school year from Thursday 3 September for 36 weeks; Tuesday
// 8 September is a public holiday and Saturday afternoons are free.
class RequetesPlacesTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    Grille(TypeJoursOuvres{true, true, false, true, true, true, false});
    TypeDemiJoursLibres libres{};
    libres[TypeDemiJournee::ApresMidi][4] = true;  // the fifth open day, Saturday
    B->FParametresGrille->InitialiserJoursLibres(libres);
    Annee(D0 + 3, D0 + 7 * 36 - 1);
    Ferie(D0 + 8);
  }
  uint32_t H() const { return B->FParametresGrille->FPlaceDemiJournee; }
  TRequetesPlaces* R() { return B->FRequetesPlaces; }
};

TEST_F(RequetesPlacesTest, ConversionsBetweenNumberings) {
  struct Cas {
    uint32_t Kvo, Hebdo, JourHebdo;
  } const cas[] = {
      {0, 0, 0}, {9, 9, 0}, {10, 10, 1}, {20, 30, 3}, {25, 35, 3}, {49, 59, 5}, {50, 70, 5},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(R()->PlaceKvOEnPlaceHebdo(c.Kvo), c.Hebdo) << c.Kvo;
    EXPECT_EQ(R()->PlaceKvOEnPlaceAnnuelle(c.Kvo, 1), c.Hebdo) << c.Kvo;
    EXPECT_EQ(R()->PlaceKvOEnPlaceAnnuelle(c.Kvo, 2), c.Hebdo + 70) << c.Kvo;
    EXPECT_EQ(R()->PlaceKVOEnJourHebdo(c.Kvo), c.JourHebdo) << c.Kvo;
    if (c.Kvo < 50) {
      bool trouve = false;
      EXPECT_EQ(R()->PlaceHebdoEnPlaceKvO(c.Hebdo, trouve), c.Kvo);
      EXPECT_TRUE(trouve);
      uint32_t semaine = 0;
      EXPECT_EQ(R()->PlaceAnnuelleEnPlaceKvO(c.Hebdo + 3 * 70, semaine, trouve), c.Kvo);
      EXPECT_EQ(semaine, 4u);
      EXPECT_TRUE(trouve);
    }
  }
  EXPECT_EQ(R()->PlaceKvOEnPlaceAnnuelle(25, 0), 50u);  // week 0: the no-place value
  for (uint32_t hebdo : {25u, 20u, 69u, 70u, 1000u}) {  // Wednesday, Sunday, beyond the week
    bool trouve = true;
    EXPECT_EQ(R()->PlaceHebdoEnPlaceKvO(hebdo, trouve), 50u) << hebdo;
    EXPECT_FALSE(trouve) << hebdo;
  }
  uint32_t semaine = 0;
  bool trouve = true;
  EXPECT_EQ(R()->PlaceAnnuelleEnPlaceKvO(70 + 65, semaine, trouve), 50u);  // a Sunday still gives its week
  EXPECT_EQ(semaine, 2u);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(R()->PlaceAnnuelleEnDemiJournee(70 + H()), TypeDemiJournee::ApresMidi);
  EXPECT_EQ(R()->PlaceAnnuelleEnDemiJournee(70 + H() - 1), TypeDemiJournee::Matin);
  EXPECT_EQ(R()->PlaceAnnuelleEnJourHebdo(70 + 35), 3u);
  EXPECT_EQ(R()->NonPlace(), 50u);
}

TEST_F(RequetesPlacesTest, IntervalsOnOpenDays) {
  struct Cas {
    uint32_t Debut, Fin;
    bool Attendu;
    uint32_t KDebut, KFin, SDebut, SFin;
  } const cas[] = {
      {55, 75, true, 45, 5, 1, 2},   // Saturday slot 5 to Monday slot 5 across the Sunday
      {59, 65, true, 49, 49, 1, 1},  // only its first place is on an open day
      {60, 69, false, 50, 50, 1, 1},  // wholly on a Sunday
      {20, 29, false, 50, 50, 1, 1},  // wholly on a Wednesday
      {75, 55, true, 5, 45, 2, 1},   // reversed: each end converted once
  };
  for (const Cas& c : cas) {
    uint32_t d = 0, f = 0, sd = 0, sf = 0;
    EXPECT_EQ(R()->IntervalleAnnuelEnIntervalleKvO(c.Debut, c.Fin, d, f, sd, sf), c.Attendu) << c.Debut;
    EXPECT_EQ(d, c.KDebut) << c.Debut;
    EXPECT_EQ(f, c.KFin) << c.Debut;
    EXPECT_EQ(sd, c.SDebut) << c.Debut;
    EXPECT_EQ(sf, c.SFin) << c.Debut;
  }
}

TEST_F(RequetesPlacesTest, DatesAndWholeDays) {
  for (int jour = 0; jour < 400; ++jour) {
    const TDateTime t = D0 + double(jour);
    ASSERT_EQ(R()->DateEnPlaceAnnuelle(t), jour * 10);
    ASSERT_EQ(R()->PlaceAnnuelleEnDate(uint32_t(jour * 10 + 7)), t);
    ASSERT_EQ(R()->DateEnIJoursOuvres(t), uint32_t(jour % 7));
  }
  EXPECT_EQ(R()->DateEnPlaceAnnuelle(D0 - 1), -10);
  EXPECT_EQ(R()->DateEnPlaceAnnuelle(D0 + 0.75), 0);  // the time of day is left out
  EXPECT_EQ(R()->PlaceKvoEnDate(25, 2), D0 + 10);      // Thursday of week 2
  uint16_t a = 0, m = 0, j = 0;
  R()->PlaceKvoEnDate(25, 2, a, m, j);
  EXPECT_EQ(a, 2026);
  EXPECT_EQ(m, 9);
  EXPECT_EQ(j, 10);
  EXPECT_EQ(R()->JourKvoEnDate(2, 1), D0 + 3);
  EXPECT_EQ(R()->JourKvoEnDate(4, 3), D0 + 19);
}

TEST_F(RequetesPlacesTest, PossiblePlaces) {
  const uint32_t samediSemaine1 = 50, dimanche = 60, lundi2 = 70, mardi2 = 80, mercredi2 = 90, jeudi2 = 100;
  const uint32_t apresMidiSamedi = samediSemaine1 + H();
  struct Cas {
    const char* Nom;
    uint32_t Place;
    bool Possible, PossibleAvecLibres, SurLibres;
  } const cas[] = {
      {"before the first day", 0, false, false, false},
      {"the first day", 30, true, true, false},
      {"a closed Wednesday", mercredi2 + 3, false, false, false},
      {"a public holiday", mardi2 + 3, false, false, false},
      {"a free afternoon", apresMidiSamedi, true, false, true},
      {"the morning of that day", samediSemaine1, true, true, false},
      {"a Sunday", dimanche, false, false, false},
      {"the last open day", uint32_t(R()->DateEnPlaceAnnuelle(D0 + 7 * 36 - 2)), true, true, false},
      {"after the last day", uint32_t(R()->DateEnPlaceAnnuelle(D0 + 7 * 36)), false, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(R()->EstUnePlaceAnnuellePossible(c.Place, false), c.Possible) << c.Nom;
    EXPECT_EQ(R()->EstUnePlaceAnnuellePossible(c.Place, true), c.PossibleAvecLibres) << c.Nom;
    EXPECT_EQ(R()->PlaceAnnuelleSurJoursLibres(c.Place), c.SurLibres) << c.Nom;
  }
  EXPECT_TRUE(R()->EstUnePlaceKvoPossible(25, 2, true));
  EXPECT_FALSE(R()->EstUnePlaceKvoPossible(25, 0, false));
  EXPECT_FALSE(R()->EstUnePlaceKvoPossible(15, 2, false));  // Tuesday of week 2

  struct Recherche {
    const char* Nom;
    uint32_t Depart;
    bool AvecLibres;
    uint32_t Premiere;
    int32_t Derniere;
  } const recherches[] = {
      {"a possible place", jeudi2 + 4, false, jeudi2 + 4, int32_t(jeudi2 + 4)},
      {"across the Sunday", dimanche, false, lundi2, int32_t(samediSemaine1 + 9)},
      {"across the Sunday, free afternoon", dimanche + 5, true, lundi2, int32_t(samediSemaine1 + H() - 1)},
      {"from the free afternoon", apresMidiSamedi, true, lundi2, int32_t(samediSemaine1 + H() - 1)},
      {"the holiday and the closed day", mardi2 + 5, false, jeudi2, int32_t(lundi2 + 9)},
  };
  for (const Recherche& r : recherches) {
    EXPECT_EQ(R()->PremierePlacePossible(r.Depart, r.AvecLibres), r.Premiere) << r.Nom;
    EXPECT_EQ(R()->DernierePlacePossible(r.Depart, r.AvecLibres), r.Derniere) << r.Nom;
  }
  // before the first day the backward search runs out on a place that is not possible
  const int32_t avant = R()->DernierePlacePossible(13, false);
  EXPECT_FALSE(avant >= 0 && R()->EstUnePlaceAnnuellePossible(uint32_t(avant), false));
  EXPECT_LT(R()->DernierePlacePossible(0, false), 0);
  // past the last day the forward search stops at the limit
  const uint32_t apres = R()->PremierePlacePossible(uint32_t(R()->DateEnPlaceAnnuelle(D0 + 7 * 36)), false);
  EXPECT_FALSE(R()->EstUnePlaceAnnuellePossible(apres, false));
  EXPECT_EQ(R()->PremierePlacePossible(0xFFFFFFFFu, false), 0xFFFFFFFFu);
}

TEST_F(RequetesPlacesTest, AClosedWeekend) {
  Grille(TypeJoursOuvres{true, true, true, true, true, false, false});
  const uint32_t samedi = 5 * 10, dimanche = 6 * 10, lundi2 = 70, vendredi = 40;
  EXPECT_EQ(R()->PremierePlacePossible(samedi, false), lundi2);
  EXPECT_EQ(R()->DernierePlacePossible(dimanche, false), int32_t(vendredi + 9));
  EXPECT_EQ(R()->PremierePlacePossible(lundi2 + 2, false), lundi2 + 2);
  EXPECT_EQ(R()->DernierePlacePossible(lundi2 + 2, false), int32_t(lundi2 + 2));
}

TEST_F(RequetesPlacesTest, PublicHolidaysByWeek) {
  TypeDomaine semaines{1, 2, 3, 55};
  EXPECT_EQ(R()->DomaineOuPlaceKVOSurJourFerie(13, semaines), (TypeDomaine{2}));  // Tuesday slot 3
  EXPECT_EQ(R()->DomaineOuPlaceKVOSurJourFerie(23, semaines), DomaineVide);
  EXPECT_EQ(R()->DomaineOuPlaceKVOSurJourFerie(13, DomaineVide), DomaineVide);
}

TEST_F(RequetesPlacesTest, AGridNotSetUpAnswersTheNoPlaceValue) {
  for (bool sansPlace : {true, false}) {
    if (sansPlace)
      B->FParametresGrille->FPlacesParJour = 0;
    else
      Grille(TypeJoursOuvres{});  // no open day: J is 0, the places of a day stay
    const uint32_t nonPlace = B->FParametresGrille->FPlacesParSemaine;
    kvotest::TAssertionsComptees compte;
    bool trouve = true;
    uint32_t semaine = 9;
    EXPECT_EQ(R()->PlaceHebdoEnPlaceKvO(12, trouve), nonPlace);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(R()->PlaceAnnuelleEnPlaceKvO(120, semaine, trouve), nonPlace);
    EXPECT_EQ(semaine, 0u);
    EXPECT_EQ(R()->PlaceKvOEnPlaceHebdo(12), B->FParametresGrille->FPlacesParSemaineComplete);
    EXPECT_FALSE(R()->EstUnePlaceAnnuellePossible(12, false));
    EXPECT_EQ(R()->PremierePlacePossible(12, false), 12u);
    EXPECT_EQ(R()->DateEnPlaceAnnuelle(D0 + 3), 0);
    EXPECT_EQ(R()->PlaceKVOEnJourHebdo(12), B->FParametresGrille->FJoursParSemaine);
    uint32_t d, f, sd, sf;
    EXPECT_FALSE(R()->IntervalleAnnuelEnIntervalleKvO(0, 100, d, f, sd, sf));
    EXPECT_EQ(kvotest::TAssertionsComptees::Nombre() > 0, cAssertionsDebogage);
  }
}

}  // namespace
}  // namespace kvo
