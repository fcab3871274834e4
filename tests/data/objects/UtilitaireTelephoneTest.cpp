#include "data/objects/UtilitaireTelephone.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using U = TUtilitaireTelephone;

TEST(UtilitaireTelephone, PairsOfDigits) {
  struct Cas {
    const char* Saisie;
    const char* Affiche;
  } const cas[] = {
      {"0123456789", "01 23 45 67 89"},
      {"1234", "12 34   "},
      {"01234567890", "01234567890"},   // eleven characters: unchanged
      {" 0123456789", "0123456789"},    // ten digits and a blank: trimmed only
      {"  ", ""},
      {"", ""},
      {"abcd", "ab cd   "},            // letters only: laid out like digits
      {"012345678", "01 23 45 67 8"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U::FormateNumeroDeTelephoneAvecEspaces(QString::fromUtf8(c.Saisie)), QString::fromUtf8(c.Affiche))
        << c.Saisie;
  EXPECT_EQ(U::FormateNumeroDeTelephonePourTMaskEdit(QStringLiteral("   ")), "");
  EXPECT_EQ(U::FormateNumeroDeTelephonePourTMaskEdit(QStringLiteral(" 01 ")), " 01 ");
}

TEST(UtilitaireTelephone, MobileWithItsDiallingCode) {
  struct Cas {
    const char* Indicatif;
    const char* Numero;
    bool AvecIndicatif;
    const char* Affiche;
  } const cas[] = {
      {" +33 ", "0612345678", true, "(+33) 06 12 34 56 78"},
      {"+33", "0612345678", false, "06 12 34 56 78"},
      {"  ", "0612345678", true, "06 12 34 56 78"},
      {"+33", "   ", true, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U::FormateNumeroDeTelephonePortable({QString::fromUtf8(c.Indicatif), QString::fromUtf8(c.Numero)},
                                                  c.AvecIndicatif),
              QString::fromUtf8(c.Affiche))
        << c.Numero;
}

TEST(UtilitaireTelephone, StoredFormAndRealChanges) {
  EXPECT_EQ(U::StrTelephoneToNumeroTelephone(QStringLiteral(" 01.23-45/67 89 ")), "0123456789");
  EXPECT_EQ(U::StrTelephoneToNumeroTelephone(QStringLiteral("abc")), "abc");
  EXPECT_FALSE(ChaineModifiee(QStringLiteral("Élise "), QStringLiteral("elise")));
  EXPECT_TRUE(ChaineModifiee(QStringLiteral("Elise"), QStringLiteral("Elisa")));
  EXPECT_FALSE(ChaineModifiee(QString(), QStringLiteral("  ")));
}

TEST(Fonctionnalites, DepartmentOnlyWithItsCharacters) {
  TypeFonctionnalites& f = Fonctionnalites();
  const TypeFonctionnalites avant = f;
  f.NbCaracteresDepartement = 3;
  EXPECT_TRUE(Fonctionnalites().DepartementGere());
  f.NbCaracteresDepartement = 0;
  EXPECT_FALSE(Fonctionnalites().DepartementGere());
  f.NbCaracteresDepartement = -1;
  EXPECT_FALSE(Fonctionnalites().DepartementGere());
  f = avant;
}

}  // namespace
}  // namespace kvo
