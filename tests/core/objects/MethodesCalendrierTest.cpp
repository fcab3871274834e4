#include <gtest/gtest.h>

#include "core/objects/MethodesCalendrier.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {
using C = TMethodesCalendrier;

// Monday 5 September 2011, the first day of the school year in these tests.
const TDateTime kPremiere = EncodeDate(2011, 9, 5);

QString Jour(TDateTime ADate) { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), ADate); }
}  // namespace

TEST(MethodesCalendrier, SchoolWeeksAndDaysOfADate) {
  EXPECT_EQ(C::NumeroSemaine(kPremiere, kPremiere, false), 1);
  EXPECT_EQ(C::NumeroSemaine(kPremiere - 1.0, kPremiere, false), 0);
  EXPECT_EQ(C::NumeroSemaine(kPremiere + 7.0, kPremiere, false), 2);
  EXPECT_EQ(C::NumeroSemaine(kPremiere + 6.9, kPremiere, false), 1);  // time of day dropped
  EXPECT_EQ(C::NumeroSemaine(kPremiere - 8.0, kPremiere, false), -1);
  EXPECT_EQ(C::NumeroSemaine(kPremiere, kPremiere, true), 36);
  int semaine, jour;
  C::DateEnSemaineEtJour(kPremiere + 10.0, kPremiere, semaine, jour);
  EXPECT_EQ(semaine, 2);
  EXPECT_EQ(jour, 3);
  C::DateEnSemaineEtJour(kPremiere - 1.0, kPremiere, semaine, jour);
  EXPECT_EQ(semaine, 0);
  EXPECT_EQ(jour, 6);
}

TEST(MethodesCalendrier, NearestDays) {
  struct {
    int Jour;
    const char* Lundi;
  } const cas[] = {{5, "2011-09-05"}, {6, "2011-09-05"},  {8, "2011-09-05"},
                   {9, "2011-09-12"}, {10, "2011-09-12"}, {11, "2011-09-12"}};
  for (const auto& c : cas) {
    const TDateTime d = EncodeDate(2011, 9, c.Jour) + 0.75;
    EXPECT_EQ(Jour(C::LundiLePlusProche(d)), QString::fromLatin1(c.Lundi)) << c.Jour;
    EXPECT_EQ(Jour(C::PremierJourSemaineLePlusProche(2, d)), QString::fromLatin1(c.Lundi)) << c.Jour;
  }
  // The nearest Sunday (the day before Monday).
  EXPECT_EQ(Jour(C::DernierJourSemaineLePlusProche(2, EncodeDate(2011, 9, 9))), QStringLiteral("2011-09-11"));
  EXPECT_EQ(Jour(C::DernierJourSemaineLePlusProche(2, EncodeDate(2011, 9, 6))), QStringLiteral("2011-09-04"));
}

TEST(MethodesCalendrier, DefaultFirstDayOfTheSchoolYear) {
  for (TDateTime d = EncodeDate(2011, 8, 1); d <= EncodeDate(2012, 7, 31); d += 1.0)
    ASSERT_EQ(Jour(C::PremierJourAnneeScolaireParDefaut(d)), QStringLiteral("2011-09-05")) << Jour(d).toStdString();
  EXPECT_EQ(Jour(C::PremierJourAnneeScolaireParDefaut(EncodeDate(2014, 10, 15))), QStringLiteral("2014-09-01"));
  EXPECT_EQ(Jour(C::PremierJourAnneeScolaireParDefaut(EncodeDate(2014, 7, 15))), QStringLiteral("2013-09-02"));
  // 1 September 2015 is a Tuesday: back to the Monday before.
  EXPECT_EQ(Jour(C::PremierJourAnneeScolaireParDefaut(EncodeDate(2015, 9, 20))), QStringLiteral("2015-08-31"));
}

TEST(MethodesCalendrier, TextsOfYearsWeeksAndMonths) {
  EXPECT_EQ(C::StrAnneeScolaire(EncodeDate(2011, 10, 1)), QStringLiteral("2011-2012"));
  EXPECT_EQ(C::NumeroSemaineEnChaine(1, kPremiere, false), QStringLiteral("1"));
  EXPECT_EQ(C::NumeroSemaineEnChaine(1, kPremiere, true), QStringLiteral("36"));
  EXPECT_EQ(C::NumeroSemaineEnChaine(18, kPremiere, true), QStringLiteral("1"));
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(9, true, true), QStringLiteral("Septembre"));
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, false), QStringLiteral("févr."));
  EXPECT_THROW(C::StrNumeroMoisEnFrancais(13, true, false), ERangeError);
  QString date = QStringLiteral("05 09 2011");
  C::ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(date, QStringLiteral("05 septembre 2011"));
  EXPECT_EQ(C::PlusXSemainesEnChaine(kPremiere, 2), QStringLiteral("19/09/2011"));
  EXPECT_EQ(C::ChaineEnDate(QStringLiteral("05/09/2011")), kPremiere);
  EXPECT_EQ(C::ChaineEnDate(QStringLiteral("pas une date")).Value, -1.0);
}

TEST(MethodesCalendrier, MonthRanks) {
  EXPECT_EQ(C::NombreJours(2012, 2), 29);
  EXPECT_EQ(C::NumeroDuMoisDeRang(kPremiere, 1), 9);
  EXPECT_EQ(C::NumeroDuMoisDeRang(kPremiere, 5), 1);
  EXPECT_EQ(C::NumeroDuMoisDeRang(kPremiere, 13), 9);
  EXPECT_EQ(C::GetNumeroMoisAbsolu(5, kPremiere), 1);
  EXPECT_EQ(Jour(C::PremierJourDuMois(kPremiere, 5, false)), QStringLiteral("2012-01-01"));
  // 1 January 2012 is a Sunday.
  EXPECT_EQ(Jour(C::PremierJourDuMois(kPremiere, 5, true)), QStringLiteral("2011-12-26"));
  struct {
    int Rang, Annee, Mois, Premier, Dernier;
  } const cas[] = {{1, 2011, 9, 5, 30}, {5, 2012, 1, 1, 31}, {6, 2012, 2, 1, 29}, {13, 2012, 9, 1, 4}};
  for (const auto& c : cas) {
    int a, m, p, d;
    C::AnalyserMois(c.Rang, kPremiere, a, m, p, d);
    EXPECT_EQ(a, c.Annee) << c.Rang;
    EXPECT_EQ(m, c.Mois) << c.Rang;
    EXPECT_EQ(p, c.Premier) << c.Rang;
    EXPECT_EQ(d, c.Dernier) << c.Rang;
  }
}

TEST(MethodesCalendrier, DateOfAWeekdayInASchoolWeek) {
  EXPECT_EQ(Jour(C::Date(2, 4, kPremiere)), QStringLiteral("2011-09-14"));  // Wednesday of week 2
  EXPECT_EQ(Jour(C::Date(1, 1, kPremiere)), QStringLiteral("2011-09-11"));  // its Sunday comes after Monday
}

TEST(MethodesCalendrier, WeeksOfAMonth) {
  struct {
    int Rang;
    bool Corriger;
    int Debut, Fin;
  } const cas[] = {{1, true, 1, 4}, {2, true, 4, 9}, {13, true, 52, 52}, {13, false, 52, 56}};
  for (const auto& c : cas) {
    int debut, fin;
    C::CalculerSemainesDuMoisNumero(c.Rang, kPremiere, debut, fin, c.Corriger);
    EXPECT_EQ(debut, c.Debut) << c.Rang;
    EXPECT_EQ(fin, c.Fin) << c.Rang;
  }
}

TEST(MethodesCalendrier, MonthOwningAWeek) {
  struct {
    int Semaine;
    int Debut, Fin, Mois, Rang;
  } const cas[] = {
      {4, 1, 4, 9, 1},     // 26 Sept - 2 Oct: five days in September
      {5, 5, 8, 10, 2},    // October: its 1st is a Saturday, its 31st a Monday
      {52, 48, 52, 8, 12}  // 27 Aug - 2 Sept 2012
  };
  for (const auto& c : cas) {
    int debut, fin, mois, rang;
    C::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, kPremiere, debut, fin, mois, rang);
    EXPECT_EQ(debut, c.Debut) << c.Semaine;
    EXPECT_EQ(fin, c.Fin) << c.Semaine;
    EXPECT_EQ(mois, c.Mois) << c.Semaine;
    EXPECT_EQ(rang, c.Rang) << c.Semaine;
  }
}

TEST(MethodesCalendrier, HourSeparatorFollowsTheLanguage) {
  const QString cle = QStringLiteral("WinConstAbreviationHeure");
  ASSERT_TRUE(TraduireCle(cle).isEmpty());
  EXPECT_EQ(CaractereSeparateurHeure(), QChar(u'.'));  // no language loaded
  DefinirTraduction(cle, QStringLiteral("h"));
  EXPECT_EQ(CaractereSeparateurHeure(), QChar(u'h'));
  DefinirTraduction(cle, QStringLiteral(":min"));  // only the first character
  EXPECT_EQ(CaractereSeparateurHeure(), QChar(u':'));
  DefinirTraduction(cle, QString());
  EXPECT_EQ(CaractereSeparateurHeure(), QChar(u'.'));
}
