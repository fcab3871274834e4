#include "domain/calendar/OutilDuree.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/objects/Traduction.h"
#include "core/rtl/Finally.h"
#include "domain/calendar/OutilBaseCourante.h"
#include "tests/domain/calendar/BaseCalendrier.h"

using namespace kvo;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfini = std::numeric_limits<double>::infinity();

TypeDuree Minutes(double AMinutes) { return TypeDuree(AMinutes / kMinutesParJour); }

// The hour unit "h" of the translation, the formatters made again with it;
// the mode and the formatters as they were afterwards.
class OutilDuree : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QStringLiteral("h"));
    TOutilDuree::FinaliserClasse();
  }
  void TearDown() override {
    DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QString());
    TOutilDuree::FinaliserClasse();
    TOutilDuree::SetModeSaisie(cSaisieDureeHeuresEtMinutes);
  }
};

TEST_F(OutilDuree, TextsFollowTheEntryMode) {
  struct Cas {
    double Minutes;
    QString HeuresMinutes, Centiemes, Minimise;
  };
  const Cas cas[] = {
      {90, "1h30", "1,50", "1,5"},  {120, "2h00", "2,00", "2"},  {75, "1h15", "1,25", "1,25"},
      {61, "1h01", "1,02", "1,02"}, {0, "0h00", "0,00", "0"},    {1500, "25h00", "25,00", "25"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Minutes);
    TOutilDuree::SetModeSaisie(cSaisieDureeHeuresEtMinutes);
    EXPECT_EQ(TOutilDuree::DureeEnChaine(Minutes(c.Minutes)), c.HeuresMinutes);
    EXPECT_EQ(TOutilDuree::DureeMinutesEnChaine(int32_t(c.Minutes)), c.HeuresMinutes);
    TOutilDuree::SetModeSaisie(cSaisieDureeHeuresEtCentiemes);
    EXPECT_EQ(TOutilDuree::DureeEnChaine(Minutes(c.Minutes)), c.Centiemes);
    EXPECT_EQ(TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(int32_t(c.Minutes)), c.HeuresMinutes);
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(Minutes(c.Minutes)), c.Minimise);
  }
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree(5415.0 / kSecondesParJour)),
            QStringLiteral("1h 30mn 15s"));
}

TEST_F(OutilDuree, NullAndInfiniteDurationsHaveNoText) {
  for (double d : {kNaN, kInfini, -kInfini}) {
    for (uint8_t mode : {cSaisieDureeHeuresEtMinutes, cSaisieDureeHeuresEtCentiemes}) {
      TOutilDuree::SetModeSaisie(mode);
      EXPECT_EQ(TOutilDuree::DureeEnChaine(d), QString());
    }
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(d), QString());
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(d), QString());
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemes(d), QString());
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(d), QString());
    EXPECT_EQ(TOutilDuree::DureePlacesEnChaine(d, 2), QString());
  }
}

TEST_F(OutilDuree, AFormatterKeepsTheUnitItWasMadeWith) {
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(90)), QStringLiteral("1h30"));
  DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QString());
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(90)), QStringLiteral("1h30"));
  TOutilDuree::FinaliserClasse();
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(90)), QStringLiteral("1.30"));
}

TEST_F(OutilDuree, ParsingInTheEntryModeAndItsErrors) {
  struct Cas {
    uint8_t Mode;
    QString Texte;
    int32_t Minutes;  // -1: the text does not parse
  };
  const Cas cas[] = {
      {cSaisieDureeHeuresEtMinutes, "1h30", 90},    {cSaisieDureeHeuresEtMinutes, "2h", 120},
      {cSaisieDureeHeuresEtMinutes, "45", 45},      {cSaisieDureeHeuresEtMinutes, "1h75", -1},
      {cSaisieDureeHeuresEtMinutes, "abc", -1},     {cSaisieDureeHeuresEtMinutes, "", -1},
      {cSaisieDureeHeuresEtMinutes, "1,50", -1},    {cSaisieDureeHeuresEtCentiemes, "1,50", 90},
      {cSaisieDureeHeuresEtCentiemes, "1,02", 61},  {cSaisieDureeHeuresEtCentiemes, "1h30", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte.toStdString());
    TOutilDuree::SetModeSaisie(c.Mode);
    TypeDuree d;
    IErreurChaineEnDuree erreur = TOutilDuree::TryChaineEnDuree(c.Texte, d);
    EXPECT_EQ(bool(erreur), c.Minutes < 0);
    if (erreur) {
      EXPECT_TRUE(d.EstNulle());
    }
    EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(c.Texte), c.Minutes < 0 ? 0 : c.Minutes);
  }
  TypeDuree d;
  IErreurChaineEnDuree erreur = TOutilDuree::ChaineHeuresEtMinutesEnDuree(QStringLiteral("1h75"), d);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(erreur->GetStrMessage().contains(QStringLiteral("Nombre de minutes incorrect \"75\".")));
}

TEST(OutilDureePasHoraire, FiftyFiveMinuteSteps) {
  using enum TypeArrondiSelonPasHoraire;
  struct Cas {
    double Minutes;
    TypeArrondisSelonPasHoraire Arrondi;
    int32_t Pas;
  };
  const TypeArrondisSelonPasHoraire defaut{asph_Defaut}, exces{asph_Exces}, plusProche{asph_PlusProche};
  const Cas cas[] = {
      {120, cArrondiJamaisNul, 2}, {30, cArrondiJamaisNul, 1}, {0, cArrondiJamaisNul, 0},
      {110, cArrondiJamaisNul, 2}, {110, defaut, 2},           {110, exces, 2},
      {110, plusProche, 2},        {60, exces, 2},             {60, defaut, 1},
      {30, defaut, 0},             {30, exces, 1},             {30, plusProche, 0},
      {-30, cArrondiJamaisNul, -1}, {kNaN, cArrondiJamaisNul, 0}, {kInfini, exces, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Minutes << " " << c.Arrondi.ToString().toStdString());
    EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(c.Minutes), Minutes(55), c.Arrondi),
              c.Pas);
    if (c.Pas != 0) {
      EXPECT_EQ(TOutilDuree::DureeArrondieSelonPasHoraire(Minutes(c.Minutes), Minutes(55), c.Arrondi),
                Minutes(55.0 * c.Pas));
    }
  }
  // a step of 0 or NaN gives no count
  EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(30), 0.0, exces), 0);
  EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(30), kNaN, exces), 0);
  // a range of three hour places in 55-minute places: its start up, the place after its end down
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Minutes(60), exces, Minutes(55)), 4);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Minutes(60), defaut, Minutes(55)), 3);
}

TEST(OutilDureePlaces, CountsOfPlacesNeverCastANaN) {
  struct Cas {
    double Duree, Place;
    int32_t Places;
  };
  const Cas cas[] = {
      {3.0 / 24, 1.0 / 24, 3}, {3.5 / 24, 1.0 / 24, 3}, {1.0 / 24, 0.0, 2147483647}, {0.0, 0.0, 2147483647},
      {kNaN, 1.0 / 24, 0},     {kInfini, 1.0 / 24, 0},  {1.0 / 24, kNaN, 0},         {1e12, 1e-3, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Duree << " / " << c.Place);
    EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(c.Duree, c.Place), c.Places);
  }
  EXPECT_EQ(TOutilDuree::NombrePlacesEnDuree(1.0 / 48, 3), TypeDuree(1.5 / 24));
  EXPECT_EQ(TOutilDuree::NombrePlacesSHEnDuree(2, 3), TypeDuree(1.5 / 24));
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(1.25 / 24, 2), 3);  // 2.5 places: halves up
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(kNaN, 2), 0);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(1e300, 2), 0);
}

// --- the open bases

class OutilDureeBases : public kvotest::TBaseCalendrier {
 protected:
  void TearDown() override {
    GBasesXiKVO[1] = FBase1Avant;
    kvotest::TBaseCalendrier::TearDown();
  }
  // A second open base of rank 1 whose places last half an hour.
  void OuvrirBaseDemiHeures() {
    TParametresGrille* g = FBase1->FParametresGrille;
    g->InitialiserPremierJourSemaine(2);
    g->InitialiserSequencesParJour(10);
    g->InitialiserPlacesParSequence(1);
    g->InitialiserDureeSequence(TypeDuree(1.0 / 48));
    g->InitialiserJoursOuvres(TypeJoursOuvres{true, true, true, true, true, false, false});
    g->MettreAJourLesChampsCalcules();
    GBasesXiKVO[1] = FBase1.get();
  }
  TBaseXiKVO* FBase1Avant = GBasesXiKVO[1];
  Owned<TBaseXiKVO> FBase1{Create<TBaseXiKVO>(1u)};
};

TEST_F(OutilDureeBases, PushingAndPoppingTheCurrentBase) {
  auto fin = Finally([] { SetRangBaseCourante(0); });
  ASSERT_EQ(NombreBasesEmpilees(), 0);
  DepilerBaseCourante();  // an empty stack changes nothing
  EXPECT_EQ(RangBaseCourante(), 0u);
  EmpilerBaseCourante();
  SetRangBaseCourante(1);
  EmpilerBaseCourante();
  SetRangBaseCourante(2);
  DepilerBaseCourante();
  EXPECT_EQ(RangBaseCourante(), 1u);
  DepilerBaseCourante();
  EXPECT_EQ(RangBaseCourante(), 0u);
  EXPECT_EQ(NombreBasesEmpilees(), 0);
}

TEST_F(OutilDureeBases, PlacesOfTheOpenBases) {
  DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QStringLiteral("h"));
  TOutilDuree::FinaliserClasse();
  auto fin = Finally([] {
    DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QString());
    TOutilDuree::FinaliserClasse();
  });
  EXPECT_EQ(TOutilDuree::DureePlacesCoursEnChaine(0, 1.5), QStringLiteral("1h30"));
  EXPECT_EQ(TOutilDuree::DureePlacesCoursEnChaine(1, 1.5), QString());  // no base of rank 1
  EXPECT_EQ(TOutilDuree::DureePlacesCoursEnChaine(7, 1.5), QString());
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(3, 0, 1), 0);

  // weekly hours in twice the places, never rounded to no place
  struct Cas {
    double Heures;
    int32_t DoublesPlaces;
  };
  for (const Cas& c : {Cas{3, 6}, Cas{1.5, 2}, Cas{0.25, 2}, Cas{0, 0}, Cas{kNaN, 0}}) {
    SCOPED_TRACE(c.Heures);
    EXPECT_EQ(HeuresEnDoublesPlacesArrondies(0, c.Heures), c.DoublesPlaces);
  }

  OuvrirBaseDemiHeures();
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(3, 0, 1), 6);
  EXPECT_EQ(ConvertirNombrePlacesEntreBases(3, 1, 0), 1);
}

TEST_F(OutilDureeBases, MinutesRoundedToThePlacesOfABase) {
  struct Cas {
    int32_t Minutes;
    bool AuMoinsUne;
    int32_t Resultat;
    bool Change;
  };
  const Cas cas[] = {
      {90, false, 60, true}, {120, false, 120, false}, {30, true, 60, true},
      {30, false, 0, true},  {0, true, 0, false},      {-30, false, -60, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Minutes);
    int32_t m = c.Minutes;
    EXPECT_EQ(ArrondirMinutesAuxPlacesDeBase(m, 0, c.AuMoinsUne), c.Change);
    EXPECT_EQ(m, c.Resultat);
    TypeDuree d = Minutes(c.Minutes);
    EXPECT_EQ(ArrondirDureeAuxPlacesDeBase(d, 0, c.AuMoinsUne), c.Change);
    EXPECT_EQ(d, Minutes(c.Resultat));
  }
  TypeDuree nulle = kNaN;
  EXPECT_FALSE(ArrondirDureeAuxPlacesDeBase(nulle, 0, true));
  EXPECT_TRUE(nulle.EstNulle());
  int32_t m = 90;
  EXPECT_FALSE(ArrondirMinutesAuxPlacesDeBase(m, 3, true));  // no base of rank 3
  EXPECT_EQ(m, 90);
}

}  // namespace
