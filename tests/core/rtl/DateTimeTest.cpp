#include "core/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/rtl/Exceptions.h"

using namespace kvo;

TEST(DateTime, EncodeDecodeAndDayOfWeekTable) {
  struct Cas {
    int A, M, J;
    double Valeur;
    int JourSemaine;  // 1 = Sunday
  } cas[] = {
      {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},        {1899, 12, 29, -1, 6},
      {1900, 3, 1, 61, 5},      {2000, 2, 29, 36585, 3}, {2011, 9, 5, 40791, 2},    {2012, 2, 29, 40968, 4},
      {1, 1, 1, -693593, 2},    {9999, 12, 31, 2958465, 6}, {1752, 9, 14, -53797, 5}, {2024, 12, 31, 45657, 3},
  };
  for (const Cas& c : cas) {
    const TDateTime d = EncodeDate(c.A, c.M, c.J);
    EXPECT_EQ(d.Value, c.Valeur) << c.A << "-" << c.M << "-" << c.J;
    int a, m, j;
    DecodeDate(d, a, m, j);
    EXPECT_EQ(a * 10000 + m * 100 + j, c.A * 10000 + c.M * 100 + c.J);
    EXPECT_EQ(DayOfWeek(d), c.JourSemaine) << c.A << "-" << c.M << "-" << c.J;
    // The time of day does not change the day (before day 0 it is subtracted).
    EXPECT_EQ(DayOfWeek(d.Value >= 0 ? d + 0.75 : d - 0.75), c.JourSemaine);
    EXPECT_EQ(ToQDate(d), QDate(c.A, c.M, c.J));
    EXPECT_EQ(FromQDate(QDate(c.A, c.M, c.J)), d);
  }
}

TEST(DateTime, InvalidDatesAndTimesRaise) {
  const int dates[][3] = {{2011, 2, 29}, {2011, 13, 1}, {2011, 0, 1}, {2011, 4, 31}, {0, 1, 1}, {10000, 1, 1}, {1900, 2, 29}};
  for (const auto& d : dates) {
    TDateTime r;
    EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], r));
    try {
      EncodeDate(d[0], d[1], d[2]);
      ADD_FAILURE();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "Argument incorrect pour l'encodage de la date");
    }
  }
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  EXPECT_THROW(EncodeTime(-1, 0, 0, 0), EConvertError);
  EXPECT_THROW(FromQDate(QDate()), EConvertError);
  // Values outside 0001-01-01 .. 9999-12-31, NaN and infinities cannot be decoded.
  for (double v : {-693594.0, 2958466.0, 1e300, std::nan(""), std::numeric_limits<double>::infinity()}) {
    int a, m, j;
    try {
      DecodeDate(TDateTime(v), a, m, j);
      ADD_FAILURE() << v;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "Date hors limites");
    }
    EXPECT_THROW(FormatDateTime("dd", TDateTime(v)), EConvertError);
    EXPECT_THROW(DayOfWeek(TDateTime(v)), EConvertError);
  }
}

TEST(DateTime, TimeAndNegativeValues) {
  struct Cas {
    double Valeur;
    int A, M, J, H, N, S, Ms;
    bool AllerRetour;  // EncodeDateTime gives the value back
  } cas[] = {
      {0.5, 1899, 12, 30, 12, 0, 0, 0, true},
      {-1.25, 1899, 12, 29, 6, 0, 0, 0, true},  // date = trunc, time = |frac|
      {-0.25, 1899, 12, 30, 6, 0, 0, 0, false},  // day 0 has no negative form
      {-2.75, 1899, 12, 28, 18, 0, 0, 0, true},
      {40791.999999999, 2011, 9, 6, 0, 0, 0, 0, false},  // rounds to the next midnight
      {40791 + (((13 * 60 + 45) * 60 + 30) * 1000 + 250) / 86400000.0, 2011, 9, 5, 13, 45, 30, 250, true},
  };
  for (const Cas& c : cas) {
    int a, m, j, h, n, s, ms;
    DecodeDateTime(TDateTime(c.Valeur), a, m, j, h, n, s, ms);
    EXPECT_EQ(QDate(a, m, j), QDate(c.A, c.M, c.J)) << c.Valeur;
    EXPECT_EQ(QTime(h, n, s, ms), QTime(c.H, c.N, c.S, c.Ms)) << c.Valeur;
    if (c.AllerRetour) {
      EXPECT_DOUBLE_EQ(EncodeDateTime(c.A, c.M, c.J, c.H, c.N, c.S, c.Ms).Value, c.Valeur);
    }
  }
  EXPECT_EQ(EncodeDate(2011, 9, 5) + EncodeTime(12, 0, 0, 0), TDateTime(40791.5));
  EXPECT_EQ(TDateTime(-1.25).Trunc(), -1);
  EXPECT_EQ(TDateTime(-1.25).Frac(), -0.25);
  EXPECT_EQ(EncodeDate(2011, 9, 10) - EncodeDate(2011, 9, 5), 5.0);
  EXPECT_LT(EncodeDate(2011, 9, 5), EncodeDate(2011, 9, 5) + 1e-9);
}

TEST(DateTime, IsoWeeks) {
  struct Cas {
    int A, M, J, Semaine, AnneeIso;
  } cas[] = {
      {2011, 9, 5, 36, 2011}, {2010, 1, 3, 53, 2009}, {2010, 1, 4, 1, 2010},
      {2008, 12, 29, 1, 2009}, {2015, 12, 31, 53, 2015}, {2012, 1, 1, 52, 2011},
  };
  for (const Cas& c : cas) {
    int annee = 0;
    EXPECT_EQ(SemaineISO(EncodeDate(c.A, c.M, c.J), &annee), c.Semaine) << c.A << "-" << c.M << "-" << c.J;
    EXPECT_EQ(annee, c.AnneeIso);
  }
}

TEST(FormatDateTime, FrenchTokensTable) {
  const TDateTime lundi = EncodeDateTime(2011, 9, 5, 8, 7, 6, 45);
  const TDateTime apresMidi = EncodeDateTime(2011, 12, 25, 15, 30, 0, 0);
  struct Cas {
    const char* Format;
    TDateTime Valeur;
    const char* Attendu;
  } cas[] = {
      {"dddd dd mmmm yyyy", lundi, "lundi 05 septembre 2011"},
      {"ddd d mmm yy", lundi, "lun. 5 sept. 11"},
      {"d/m/yyyy", lundi, "5/9/2011"},
      {"ddddd", lundi, "05/09/2011"},
      {"dddddd", lundi, "lundi 5 septembre 2011"},
      {"hh:nn", lundi, "08:07"},
      {"hh:mm", lundi, "08:07"},  // m after h is the minute
      {"h'h'mm", lundi, "8h07"},   // ... even across a quoted literal
      {"hh:mm dd/mm", lundi, "08:07 05/09"},
      {"h:n:s.z", lundi, "8:7:6.45"},
      {"hh:nn:ss.zzz", lundi, "08:07:06.045"},
      {"t | tt", lundi, "08:07 | 08:07:06"},
      {"c", lundi, "05/09/2011 08:07:06"},
      {"c", EncodeDate(2011, 9, 5), "05/09/2011"},
      {"'le' dd \"de\" mmmm", lundi, "le 05 de septembre"},
      {"DDDD DD MMMM YYYY", apresMidi, "dimanche 25 décembre 2011"},
      {"h:nn am/pm", apresMidi, "3:30 pm"},
      {"h:nn AM/PM", lundi, "8:07 AM"},
      {"hh a/p", apresMidi, "03 p"},
      {"mmm mmmm", EncodeDate(2012, 2, 1), "févr. février"},
      {"d mmmm", EncodeDate(2012, 8, 15), "15 août"},
      {"dd/mm/yyyy", TDateTime(-1.25), "29/12/1899"},
      {"yyyy", EncodeDate(5, 1, 1), "0005"},
      {"[x]", lundi, "[x]"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Format), c.Valeur), QString::fromUtf8(c.Attendu)) << c.Format;
  // The separators come from the settings.
  TFormatSettings s = ReglagesFrancais();
  s.DateSeparator = u'-';
  s.TimeSeparator = u'.';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", lundi, s), "05-09-2011 08.07");
  EXPECT_EQ(FormatDateTime("dddd dd mmmm yyyy", lundi, ReglagesInvariants()), "Monday 05 September 2011");
  EXPECT_EQ(DateToStr(lundi), "05/09/2011");
  EXPECT_EQ(TimeToStr(lundi), "08:07:06");
}

TEST(StrToDate, ShortDateFormatOrder) {
  THorlogeFigee horloge(EncodeDate(2011, 9, 5));
  struct Cas {
    const char* Texte;
    bool Valide;
    int A, M, J;
  } cas[] = {
      {"05/09/2011", true, 2011, 9, 5},  {" 5/9/2011 ", true, 2011, 9, 5}, {"5/9", true, 2011, 9, 5},
      {"5/9/11", true, 2011, 9, 5},      {"5/9/60", true, 2060, 9, 5},     {"5/9/62", true, 1962, 9, 5},
      {"5/9/61", true, 1961, 9, 5},      {"31/02/2011", false, 0, 0, 0},   {"5-9-2011", false, 0, 0, 0},
      {"5/9/2011x", false, 0, 0, 0},     {"", false, 0, 0, 0},             {"5", false, 0, 0, 0},
      {"5/9/2011/1", false, 0, 0, 0},    {"99999/9/2011", false, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    TDateTime d;
    EXPECT_EQ(TryStrToDate(QString::fromLatin1(c.Texte), d), c.Valide) << c.Texte;
    if (c.Valide) {
      EXPECT_EQ(ToQDate(d), QDate(c.A, c.M, c.J)) << c.Texte;
    }
  }
  TDateTime d;
  EXPECT_TRUE(TryStrToDate("09/05/2011", d, ReglagesInvariants()));
  EXPECT_EQ(ToQDate(d), QDate(2011, 9, 5));
  try {
    StrToDate("32/01/2011");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'32/01/2011' n'est pas une date correcte");
  }
}

TEST(Horloge, FrozenClockDrivesNowDateAndTime) {
  const TDateTime instant = EncodeDateTime(2011, 9, 5, 8, 30, 0, 0);
  {
    THorlogeFigee horloge(instant);
    EXPECT_EQ(Now(), instant);
    EXPECT_EQ(Date(), EncodeDate(2011, 9, 5));
    EXPECT_NEAR(Time().Value, EncodeTime(8, 30, 0, 0).Value, 1e-9);
    horloge.Avancer(1.5);
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn", Now()), "06/09 20:30");
    {
      THorlogeFigee interieure(EncodeDate(2000, 1, 1));
      EXPECT_EQ(Now(), EncodeDate(2000, 1, 1));
    }
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn", Now()), "06/09 20:30");
  }
  // Back on the system clock.
  const QDate aujourdhui = QDate::currentDate();
  const QDate lu = ToQDate(Now());
  EXPECT_LE(std::abs(lu.daysTo(aujourdhui)), 1);
}
