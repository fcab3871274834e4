#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "data/params/Type_Sequence.h"

using namespace kvo;

namespace {

// The hour abbreviation of a language, blanked afterwards.
struct TAbreviationHeure {
  explicit TAbreviationHeure(const QString& ATexte) { DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), ATexte); }
  ~TAbreviationHeure() { DefinirTraduction(QStringLiteral("WinConstAbreviationHeure"), QString()); }
};

}  // namespace

TEST(Type_Sequence, HourTextsTakeTheHourSeparator) {
  EXPECT_EQ(HeureEnTexte(EncodeTime(8, 5, 0, 0)), QStringLiteral("08.05"));
  EXPECT_EQ(HeureEnTexte(TDateTime(45000.0 + 14.5 / 24)), QStringLiteral("14.30"));  // the day is left out
  EXPECT_EQ(AppliquerSeparateurHeure(QStringLiteral("10:45")), QStringLiteral("10.45"));
  EXPECT_EQ(AppliquerSeparateurHeure(QString()), QString());
  TAbreviationHeure langue(QStringLiteral("h"));
  EXPECT_EQ(HeureEnTexte(EncodeTime(8, 5, 0, 0)), QStringLiteral("08h05"));
  EXPECT_EQ(AppliquerSeparateurHeure(QStringLiteral("10:45")), QStringLiteral("10h45"));
}

TEST(Type_Sequence, HourTextsAreSplitAtTheSeparator) {
  TAbreviationHeure langue(QStringLiteral("h"));
  const struct {
    const char* Texte;
    int32_t Heures, Minutes;
  } cas[] = {
      {"9h", 9, 0},        {"9h30", 9, 30},   {" 10 h 05 ", 10, 5}, {"11", 11, 0},   {"xh30", -1, -2},
      {"9hab", -1, -2},    {"", -1, -2},      {"$Ah00", -1, -2},    {"7h1h", -1, -2},
  };
  for (const auto& c : cas) {
    int32_t h = 99, m = 99;
    DecomposerChaineHeure(QString::fromUtf8(c.Texte), h, m, -1, -2);
    EXPECT_EQ(h, c.Heures) << c.Texte;
    EXPECT_EQ(m, c.Minutes) << c.Texte;
  }
  TypeInfosLibelleHoraire e;
  EXPECT_EQ(ChaineHeureEnHeure(e).Value, 0.0);
  e.StrHeure = QStringLiteral("12h00");
  EXPECT_EQ(ChaineHeureEnHeure(e).Value, 0.5);
  e.StrHeure = QStringLiteral("25h00");
  EXPECT_EQ(ChaineHeureEnHeure(e).Value, 0.0);
  e.StrHeure = QStringLiteral("ab");
  EXPECT_EQ(ChaineHeureEnHeure(e).Value, 0.0);
}
