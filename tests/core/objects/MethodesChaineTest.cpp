#include <gtest/gtest.h>

#include "core/objects/MethodesChaine.h"

using namespace kvo;

using M = TMethodesChaine;

TEST(MethodesChaine, PositionsAreOneBased) {
  EXPECT_EQ(M::PositionDernierCaractere(u'a', QStringLiteral("abca")), 4);
  EXPECT_EQ(M::PositionDernierCaractere(u'z', QStringLiteral("abca")), 0);
  EXPECT_EQ(M::PositionDernierBlanc(QStringLiteral("a b c")), 4);
  EXPECT_EQ(M::PositionDerniereChaine(QStringLiteral("ab"), QStringLiteral("abxab")), 4);
  EXPECT_EQ(M::PositionDerniereChaine(QStringLiteral("abxabx"), QStringLiteral("abxab")), 0);
  EXPECT_EQ(M::PositionDerniereChaine(QString(), QStringLiteral("abc")), 0);
  EXPECT_TRUE(M::CaracteresIdentiques(u'é', u'É'));
  EXPECT_FALSE(M::CaracteresIdentiques(u'e', u'é'));
}

TEST(MethodesChaine, EditingHelpers) {
  struct Cas {
    const char* nom;
    QString (*operation)(QString&);
    QString entree, sortie;
  };
  const Cas cas[] = {
      {"EnleverCaracteres", [](QString& s) { M::EnleverCaracteres(s, QStringLiteral("-.")); return QString(); },
       QStringLiteral("0-1.2-3"), QStringLiteral("0123")},
      {"RemplacerCaracteres",
       [](QString& s) { M::RemplacerCaracteres(s, QStringLiteral(";,"), QStringLiteral("<>")); return QString(); },
       QStringLiteral("a;b,c"), QStringLiteral("a<>b<>c")},
      {"EnleverCaracteresNonNumerique", [](QString& s) { M::EnleverCaracteresNonNumerique(s); return QString(); },
       QStringLiteral("06 12-34 ab"), QStringLiteral("061234")},
      {"Masquer", [](QString& s) { M::Masquer(s, u'*'); return QString(); }, QStringLiteral("secret"),
       QStringLiteral("******")},
      {"AjouterNouvelleLigne (vide)", [](QString& s) { M::AjouterNouvelleLigne(s, QStringLiteral("x")); return QString(); },
       QString(), QStringLiteral("x")},
      {"AjouterNouvelleLigne", [](QString& s) { M::AjouterNouvelleLigne(s, QStringLiteral("x")); return QString(); },
       QStringLiteral("a"), QStringLiteral("a\r\nx")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QString s = c.entree;
    c.operation(s);
    EXPECT_EQ(s, c.sortie);
  }
  EXPECT_EQ(M::RemplacerEnPosition(QStringLiteral("nom.ext.bak"), QStringLiteral("."), QStringLiteral(".kvo")),
            "nom.kvo");
  EXPECT_EQ(M::RemplacerEnPosition(QStringLiteral("nom"), QStringLiteral("."), QStringLiteral(".kvo")), "nom.kvo");
  QString d;
  M::CopierEtBourrerDeBlancs(QStringLiteral("ab"), d, 5);
  EXPECT_EQ(d, "ab   ");
  M::CopierEtBourrerDeBlancs(QStringLiteral("abcdef"), d, 5);
  EXPECT_EQ(d, "abcdef");
  char16_t tableau[4];
  M::CopierEtBourrerDeBlancs(QStringLiteral("abcdef"), tableau);
  EXPECT_EQ(QString(reinterpret_cast<QChar*>(tableau), 4), "abcd");
  M::CopierEtBourrerDeBlancs(QStringLiteral("a"), tableau);
  EXPECT_EQ(QString(reinterpret_cast<QChar*>(tableau), 4), "a   ");
}

TEST(MethodesChaine, BlanksAndDelimiters) {
  QString s = QStringLiteral("  \tx ");
  EXPECT_EQ(M::CompterEtEnleverLesBlancsAuDebutEtALaFin(s), 4);
  EXPECT_EQ(s, "x");
  s = QStringLiteral(" \ty");
  EXPECT_EQ(M::CompterEtEnleverLesBlancsAuDebut(s), 2);
  s = QStringLiteral("y\t\t");
  EXPECT_EQ(M::CompterEtEnleverLesBlancsALaFin(s), 2);
  EXPECT_EQ(s, "y");

  QString liste = QStringLiteral("a;b;c");
  EXPECT_EQ(M::ExtraireChaineDelim(liste, u';'), "a");
  EXPECT_EQ(liste, "b;c");
  liste = QStringLiteral("abc");
  EXPECT_EQ(M::ExtraireChaineDelim(liste, u';'), "abc");
  EXPECT_TRUE(liste.isEmpty());
  EXPECT_TRUE(M::ExtraireChaineDelim(liste, u';').isEmpty());
  liste = QStringLiteral("a::b::c");
  EXPECT_EQ(M::ExtraireChaineDelim(liste, QStringLiteral("::")), "a");
  EXPECT_EQ(liste, "b::c");

  EXPECT_TRUE(M::EstUnChiffre(u'7'));
  EXPECT_FALSE(M::EstUnChiffre(u'a'));
  EXPECT_TRUE(M::FiltrerCaractere(u'b', QStringLiteral("abc")));
}

TEST(MethodesChaine, Encodings) {
  TEncodage e = TEncodage::ASCII();
  EXPECT_EQ(DetecterEncodage(QByteArray("\xEF\xBB\xBFx"), e, TEncodage::ANSI()), 3);
  EXPECT_EQ(e, TEncodage::UTF8());
  EXPECT_EQ(DetecterEncodage(QByteArray("\xFF\xFEx\0", 4), e, TEncodage::ANSI()), 2);
  EXPECT_EQ(e, TEncodage::UTF16LE());
  EXPECT_EQ(DetecterEncodage(QByteArray("abc"), e, TEncodage::ANSI()), 0);
  EXPECT_EQ(e, TEncodage::ANSI());

  EXPECT_EQ(ConvertirViaEncodage(QStringLiteral("été €"), TEncodage::ANSI()), QStringLiteral("été €"));
  EXPECT_EQ(ConvertirViaEncodage(QStringLiteral("été"), TEncodage::ASCII()), "?t?");
  EXPECT_TRUE(ContientNonAscii(QStringLiteral("é")));
  EXPECT_FALSE(ContientNonAscii(QStringLiteral("e~")));
  EXPECT_EQ(NomFichierValideAscii(QStringLiteral("Élève a/b:c*d \"x\"|<y>,~\\z")), "lve_abcd_xyz");
}
