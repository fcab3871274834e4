#include "domain/calendar/WinJoursOuvres.h"

#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "core/rtl/Finally.h"
#include "tests/domain/calendar/BaseCalendrier.h"

using namespace kvo;

namespace {

const char* const kJours[] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};

// French names for the seven days (long in lower case, as translated),
// blanked again afterwards.
class JoursOuvres : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    kvotest::TBaseCalendrier::SetUp();
    for (const char* j : kJours) {
      DefinirTraduction(QStringLiteral("WinParamLong") + QLatin1String(j), QString::fromLatin1(j).toLower());
      DefinirTraduction(QStringLiteral("WinParamShort") + QLatin1String(j), QString::fromLatin1(j).left(3).toLower());
    }
    DefinirTraduction(QStringLiteral("WinParamLongMardi"), QStringLiteral("Mardi"));
    DefinirTraduction(QStringLiteral("WinParamLongAout"), QStringLiteral("août"));
  }
  void TearDown() override {
    for (const char* j : kJours) {
      DefinirTraduction(QStringLiteral("WinParamLong") + QLatin1String(j), QString());
      DefinirTraduction(QStringLiteral("WinParamShort") + QLatin1String(j), QString());
    }
    DefinirTraduction(QStringLiteral("WinParamLongAout"), QString());
    kvotest::TBaseCalendrier::TearDown();
  }
};

TEST_F(JoursOuvres, MondayToFridayFromMonday) {
  EXPECT_EQ(JourOuvreDeRang(0, 0), 0u);
  EXPECT_EQ(JourOuvreDeRang(0, 4), 4u);
  EXPECT_EQ(JourOuvreDeRang(0, 5), B->FParametresGrille->FJoursParSemaine);
  EXPECT_EQ(JourOuvreDeRangCourant(4), 4u);
  EXPECT_EQ(JourOuvreDeRangCourant(5), 7u);
  EXPECT_EQ(LibelleJourOuvreDeRang(0), QStringLiteral("lundi"));
  EXPECT_EQ(LibelleJourOuvreDeRang(5), QString());
  EXPECT_EQ(EnsembleJoursOuvres(), (TypeJoursSemaine{0, 1, 2, 3, 4}));

  struct Cas {
    TDateTime Date;
    uint32_t JourHebdo;
  };
  // 31 August 2026 is a Monday
  for (const Cas& c : {Cas{D0, 0}, Cas{D0 + 4.0, 4}, Cas{D0 + 5.0, 5}, Cas{D0 + 6.0, 6}, Cas{D0 + 7.5, 0}}) {
    SCOPED_TRACE(c.JourHebdo);
    EXPECT_EQ(DateEnIndiceJourOuvre(c.Date), c.JourHebdo);
  }
  // day-of-week numbers: 1 Sunday .. 7 Saturday
  const uint32_t fermesJusquA[8] = {0, 2, 0, 0, 0, 0, 0, 1};
  for (uint32_t d = 0; d <= 7; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(NombreJoursNonOuvresJusquA(d), fermesJusquA[d]);
  }
  EXPECT_EQ(NombreJoursNonOuvresJusquA(8), 0u);
}

TEST_F(JoursOuvres, RanksFollowTheGridOrder) {
  // a week from Sunday, Sunday and Wednesday closed
  TParametresGrille* g = B->FParametresGrille;
  g->InitialiserPremierJourSemaine(1);
  g->InitialiserJoursOuvres(TypeJoursOuvres{false, true, true, false, true, true, true});
  g->MettreAJourLesChampsCalcules();
  const uint32_t attendus[] = {1, 2, 4, 5, 6, 5, 5};
  for (uint32_t r = 0; r < 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(JourOuvreDeRang(0, r), attendus[r]);
  }
  EXPECT_EQ(LibelleJourOuvreDeRang(2), QStringLiteral("jeudi"));
  EXPECT_EQ(LibelleJourHebdo(0, false), QStringLiteral("dim"));
  EXPECT_EQ(DateEnIndiceJourOuvre(D0), 1u);
  EXPECT_EQ(NombreJoursNonOuvresJusquA(4), 2u);  // Wednesday: Sunday and itself
  EXPECT_EQ(NombreJoursNonOuvresJusquA(3), 1u);
}

TEST_F(JoursOuvres, NamesOfDays) {
  struct Cas {
    uint32_t Jour, Decalage;
    bool Long;
    QString Nom;
  };
  const Cas cas[] = {{7, 1, true, "dimanche"}, {7, 1, false, "dim"}, {2, 0, true, "lundi"}, {1, 7, true, "dimanche"},
                     {5, 3, true, "dimanche"}, {6, 3, false, "lun"}, {0, 1, true, ""},      {8, 0, true, ""},
                     {2, 8, true, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Jour << "+" << c.Decalage);
    EXPECT_EQ(LibelleJourDecale(c.Jour, c.Decalage, c.Long), c.Nom);
  }
  EXPECT_EQ(LibelleJourHebdo(0, true), QStringLiteral("lundi"));
  EXPECT_EQ(LibelleJourHebdo(6, true), QStringLiteral("dimanche"));
  EXPECT_EQ(LibelleJourHebdo(7, true), QString());
  EXPECT_EQ(LibelleJourHebdoCapitalise(0, true, true), QStringLiteral("Lundi"));
  EXPECT_EQ(LibelleJourHebdoCapitalise(0, true, false), QStringLiteral("lundi"));
  EXPECT_EQ(LibelleJourHebdoCapitalise(1, true, true), QStringLiteral("Mardi"));  // already capitalised
  EXPECT_EQ(LibelleJourHebdoCapitalise(9, true, true), QString());
  EXPECT_EQ(LibelleMoisLong(8), QStringLiteral("août"));
  EXPECT_EQ(LibelleMoisLong(13), QString());
  EXPECT_EQ(LibelleMoisCourt(0), QString());
}

TEST_F(JoursOuvres, WithoutCurrentBase) {
  GBasesXiKVO[0] = nullptr;
  EXPECT_EQ(JourOuvreDeRang(0, 0), 7u);
  EXPECT_EQ(JourOuvreDeRangCourant(0), 7u);
  EXPECT_EQ(EnsembleJoursOuvres(), TypeJoursSemaine{});
  EXPECT_EQ(DateEnIndiceJourOuvre(D0), 7u);
  EXPECT_EQ(NombreJoursNonOuvresJusquA(1), 0u);
  EXPECT_EQ(LibelleJourHebdo(0, true), QString());
  EXPECT_EQ(LibelleJourOuvreDeRang(0), QString());
}

TEST(IndiceDuRangDansJours, PositionOfTheNthOpenDay) {
  const TypeTableauJours jours{false, true, false, true, true, false, false};
  const uint32_t attendus[] = {1, 3, 4, 7, 7};
  for (uint32_t r = 0; r < 5; ++r) EXPECT_EQ(IndiceDuRangDansJours(r, jours), attendus[r]) << r;
  EXPECT_EQ(IndiceDuRangDansJours(0, TypeTableauJours{}), 7u);
}

}  // namespace
