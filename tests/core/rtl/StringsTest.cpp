#include "core/rtl/Strings.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

using namespace kvo;

TEST(Strings, OneBasedPositionsTable) {
  EXPECT_EQ(Pos("c", "abcabc"), 3);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("abc", ""), 0);
  EXPECT_EQ(PosEx("c", "abcabc", 4), 6);
  EXPECT_EQ(PosEx("c", "abcabc", 7), 0);
  EXPECT_EQ(PosEx("c", "abcabc", 0), 0);

  struct CasCopy {
    int Index, Compte;
    const char* Attendu;
  } copies[] = {
      {1, 3, "abc"}, {2, 2, "bc"}, {0, 2, "ab"}, {-5, 2, "ab"}, {5, 10, "ef"},
      {6, 1, "f"},   {7, 1, ""},   {3, 0, ""},   {3, -1, ""},   {1, 2147483647, "abcdef"},
  };
  for (const CasCopy& c : copies)
    EXPECT_EQ(Copy("abcdef", c.Index, c.Compte), QString::fromLatin1(c.Attendu)) << c.Index << "," << c.Compte;

  struct CasDelete {
    int Index, Compte;
    const char* Attendu;
  } suppressions[] = {
      {2, 2, "adef"}, {1, 1, "bcdef"}, {5, 10, "abcd"}, {0, 2, "abcdef"}, {7, 1, "abcdef"}, {3, 0, "abcdef"},
      {3, -2, "abcdef"},
  };
  for (const CasDelete& c : suppressions) {
    QString s = "abcdef";
    Delete(s, c.Index, c.Compte);
    EXPECT_EQ(s, QString::fromLatin1(c.Attendu)) << c.Index << "," << c.Compte;
  }

  struct CasInsert {
    int Index;
    const char* Attendu;
  } insertions[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {99, "abcXY"}, {0, "XYabc"}, {-3, "XYabc"}};
  for (const CasInsert& c : insertions) {
    QString s = "abc";
    Insert("XY", s, c.Index);
    EXPECT_EQ(s, QString::fromLatin1(c.Attendu)) << c.Index;
  }
}

TEST(Strings, TrimRemovesControlCharactersAndSpacesOnly) {
  const QString s = QStringLiteral("\t\r\n \x01 a b \x1F\x20");
  EXPECT_EQ(Trim(s), "a b");
  EXPECT_EQ(TrimLeft(s), QStringLiteral("a b \x1F\x20"));
  EXPECT_EQ(TrimRight(s), QStringLiteral("\t\r\n \x01 a b"));
  // A no-break space is above U+0020: kept, unlike QString::trimmed.
  const QString nbsp = QString(QChar(0x00A0)) + "x" + QChar(0x00A0);
  EXPECT_EQ(Trim(nbsp), nbsp);
  EXPECT_EQ(Trim(" \t "), "");
}

TEST(Strings, AsciiCaseHelpersLeaveOtherLettersAlone) {
  EXPECT_EQ(UpperCase("élève abc"), "éLèVE ABC");
  EXPECT_EQ(LowerCase("ÉLÈVE ABC"), "ÉlÈve abc");
  EXPECT_EQ(AnsiUpperCase("élève"), "ÉLÈVE");
  EXPECT_EQ(AnsiLowerCase("ÉLÈVE"), "élève");
  EXPECT_EQ(CompareText("abc", "ABD"), -1);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_EQ(CompareText("ab", "abc"), -1);
  EXPECT_EQ(CompareText("_", "a"), 1);  // letters fold to upper case, and '_' (0x5F) comes after 'A' (0x41)
  EXPECT_TRUE(SameText("Cours", "COURS"));
  EXPECT_FALSE(SameText("élève", "ÉLÈVE"));
  EXPECT_EQ(CompareStr("a", "B"), 1);  // ordinal: 'a' (0x61) after 'B' (0x42)
  EXPECT_EQ(CompareStr("B", "a"), -1);
  EXPECT_EQ(CompareStr("é", "f"), 1);
}

// The collation table decided for names: case and accents at three strengths,
// the ligature œ as "oe", hyphens and apostrophes compared last.
TEST(Strings, FrenchCollationAtThreeStrengths) {
  struct Cas {
    const char* A;
    const char* B;
    int Tertiaire;   // AnsiCompareStr
    int Secondaire;  // AnsiCompareText
    int Primaire;    // ComparerChainesSansCasseNiAccents
  } cas[] = {
      {"e", "E", -1, 0, 0},
      {"e", "é", -1, -1, 0},
      {"E", "é", -1, -1, 0},
      {"é", "É", -1, 0, 0},
      {"é", "f", -1, -1, -1},
      {"élève", "eleve", 1, 1, 0},
      {"Élève", "élève", 1, 0, 0},
      {"cote", "côte", -1, -1, 0},
      {"côte", "coté", 1, 1, 0},  // accents weigh from the start of the word (not the Canadian order)
      {"cœur", "coeur", 1, 1, 0},  // the ligature weighs like an accent
      {"Œuvre", "oeuvre", 1, 1, 0},
      {"coeur", "cœurs", -1, -1, -1},
      {"coop", "co-op", 1, 1, 1},  // equal without the hyphen: the hyphenated one first
      {"co-op", "coopérer", -1, -1, -1},
      {"laine", "l'aine", 1, 1, 1},
      {"l'aine", "lainer", -1, -1, -1},
      {"Saint-Denis", "Saint Denis", 1, 1, 1},
      {"Saint-Denis", "saint-denis", 1, 0, 0},
      {"D'Artagnan", "d’artagnan", 1, -1, -1},  // case first; then the plain apostrophe before the typographic one
      {"Dupont", "Dupond", 1, 1, 1},
      {"abc", "abc", 0, 0, 0},
      {"", "a", -1, -1, -1},
      {"a10", "a9", -1, -1, -1},  // digits one by one
  };
  for (const Cas& c : cas) {
    const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
    EXPECT_EQ(AnsiCompareStr(a, b), c.Tertiaire) << c.A << " / " << c.B;
    EXPECT_EQ(AnsiCompareText(a, b), c.Secondaire) << c.A << " / " << c.B;
    EXPECT_EQ(ComparerChainesSansCasseNiAccents(a, b), c.Primaire) << c.A << " / " << c.B;
    // Antisymmetric at every strength.
    EXPECT_EQ(AnsiCompareStr(b, a), -c.Tertiaire);
    EXPECT_EQ(AnsiCompareText(b, a), -c.Secondaire);
    EXPECT_EQ(ComparerChainesSansCasseNiAccents(b, a), -c.Primaire);
  }
  EXPECT_TRUE(AnsiSameText("Élève", "élève"));
  EXPECT_FALSE(AnsiSameStr("Élève", "élève"));
}

TEST(Strings, NamesSortAsAFrenchUserExpects) {
  QStringList noms = {"Zoé",        "zèbre", "Émile",        "eric",       "Éric",   "Eric",  "Dupont-Moretti",
                      "Dupont", "Dupontel", "D'Alembert", "Dalton", "Œdipe", "Oeillet",   "Ødegaard"};
  std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) { return AnsiCompareStr(a, b) < 0; });
  const QStringList attendu = {"D'Alembert", "Dalton", "Dupont",  "Dupontel", "Dupont-Moretti", "Émile",
                               "eric",       "Eric",   "Éric",    "Ødegaard", "Œdipe",          "Oeillet",
                               "zèbre",      "Zoé"};
  EXPECT_EQ(noms, attendu);
}
