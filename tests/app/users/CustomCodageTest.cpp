#include "app/users/CustomCodage.h"

#include <gtest/gtest.h>

#include <map>

namespace kvo {
namespace {

const QString cMajuscules = QStringLiteral("ABCDEFHJKMNPQRSTUVWXYZ");
const QString cChiffres = QStringLiteral("2345789");
const QString cMinuscules = QStringLiteral("abcdefhjkmnpqrstuvwxyz");

TEST(CustomCodage, RandomStringsDrawFromTheirAlphabetOnly) {
  struct Cas {
    bool MinEtMaj, Chiffres;
    QString Alphabet;
  } const cas[] = {
      {false, false, cMajuscules},
      {false, true, cMajuscules + cChiffres},
      {true, false, cMajuscules + cMinuscules},
      {true, true, cMajuscules + cChiffres + cMinuscules},
  };
  for (const Cas& c : cas) {
    QString vus;
    for (int n = 0; n < 200; ++n) {
      const QString s = TCustomCodage::GetRandomString(12, false, c.MinEtMaj, c.Chiffres);
      ASSERT_EQ(s.size(), 12);
      for (QChar ch : s) {
        ASSERT_TRUE(c.Alphabet.contains(ch)) << s.toStdString();
        if (!vus.contains(ch)) vus += ch;
      }
    }
    EXPECT_EQ(vus.size(), c.Alphabet.size());  // 2,400 draws reach every character
  }
  EXPECT_EQ(TCustomCodage::GetRandomString(0, false, true, true), "");
  EXPECT_EQ(TCustomCodage::GetRandomString(-3, false, true, true), "");
}

TEST(CustomCodage, WithoutRepetitionOnlyBelowTheAlphabetSize) {
  for (int n = 0; n < 50; ++n) {
    const QString s = TCustomCodage::GetRandomString(21, true, false, false);
    for (qsizetype i = 0; i < s.size(); ++i) ASSERT_EQ(s.indexOf(s[i]), i) << s.toStdString();
  }
  // 22 letters asked of a 22-letter alphabet: the rule does not apply, the length holds.
  EXPECT_EQ(TCustomCodage::GetRandomString(22, true, false, false).size(), 22);
  EXPECT_EQ(TCustomCodage::GetRandomString(40, true, false, false).size(), 40);
}

TEST(CustomCodage, DrawsAreUniform) {
  // 29 characters (not a divisor of 256): a modulo bias would favour the first 24.
  std::map<QChar, int> comptes;
  const int tirages = 29 * 2000;
  const QString s = TCustomCodage::GetRandomString(tirages, false, false, true);
  for (QChar c : s) ++comptes[c];
  ASSERT_EQ(comptes.size(), 29u);
  for (const auto& [c, n] : comptes) {
    EXPECT_GT(n, 1700) << QString(c).toStdString();  // mean 2,000, deviation about 44
    EXPECT_LT(n, 2300) << QString(c).toStdString();
  }
  for (int n = 0; n < 100; ++n) EXPECT_LT(TCustomCodage::TirageUniforme(7), 7u);
  EXPECT_EQ(TCustomCodage::TirageUniforme(1), 0u);
}

}  // namespace
}  // namespace kvo
