// The stored course labels: the current 46-byte record byte for byte, the
// older 28-byte ANSI record from hand-written bytes, and their bad input.
#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "data/stored/NetTableKVO_LibelleCours.h"
#include "tests/data/stored/ClassesKVOTest.h"
#include "tests/data/stored/NetKVOFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

// Version 16: counter 9, two articles behind their markers; ident 3
// "Cours é" (7 units of 20), ident 9 a label of all 20 units.
const QByteArray cLibelles16 = Octets(
    "09000000 02000000"
    "41725469 03000000 0700 4300 6F00 7500 7200 7300 2000 E900"
    "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    "41725469 09000000 1400 4100 4200 4300 4400 4500 4600 4700 4800 4900 5000"
    "5100 5200 5300 5400 5500 5600 5700 5800 5900 6100");

QString Libelle(TBaseKVOFichier& b, uint32_t AIdent) {
  TXiLibelleCours* t = b.FBaseXi->FLibelleCours;
  return t->Contenu(t->IdentEnNumero(AIdent))->Libelle.EnChaine();
}

}  // namespace

TEST(NetLibelleCours, TheCurrentRecordReadsAndWritesBackByteForByte) {
  ASSERT_EQ(8 + 2 * (4 + 46), cLibelles16.size());
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TNetXi* net = b.NetXi("LIBELLECOURS");
  TBaseTavFichier::Lire(net, cLibelles16);
  ASSERT_EQ(2u, b.FBaseXi->FLibelleCours->NombreArticles());
  EXPECT_EQ(QString::fromUtf8("Cours é"), Libelle(b, 3));
  EXPECT_EQ(QStringLiteral("ABCDEFGHIPQRSTUVWXYa"), Libelle(b, 9));
  EXPECT_EQ(9u, b.FBaseXi->FLibelleCours->CompteurIdent());
  EXPECT_EQ(cLibelles16, TBaseTavFichier::Ecrire(net));
}

TEST(NetLibelleCours, TheOlderRecordKeepsTwentyCharactersOfItsAnsiLabel) {
  struct Cas {
    const char* Article;  // 28 bytes: ident, length byte, 23 bytes
    const char* Libelle;
    bool Erreur;
  };
  const Cas cas[] = {
      {"07000000 05 436F757273 000000000000000000000000000000000000", "Cours", false},
      {"07000000 02 E980 000000000000000000000000000000000000000000", "é€", false},
      // 23 characters in the slot, 20 kept without error
      {"07000000 17 4142434445464748494A4B4C4D4E4F5051525354555657", "ABCDEFGHIJKLMNOPQRST", false},
      // a length byte past its slot is cut there, with an error; the article is kept
      {"07000000 FF 4142434445464748494A4B4C4D4E4F5051525354555657", "ABCDEFGHIJKLMNOPQRST", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const QByteArray article = Octets(c.Article);
    ASSERT_EQ(28, article.size());
    TBaseKVOFichier b(Version(14, 0, 98, 5));
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("LIBELLECOURS"), EnteteTable(7, 1) + article, true);
    EXPECT_EQ(c.Erreur, erreur.contains(QStringLiteral("longueur 255 au-delà de 23"))) << erreur.toStdString();
    EXPECT_EQ(c.Erreur, !erreur.isEmpty());
    ASSERT_EQ(1u, b.FBaseXi->FLibelleCours->NombreArticles());
    EXPECT_EQ(QString::fromUtf8(c.Libelle), Libelle(b, 7));
  }
  // a hole is skipped
  TBaseKVOFichier b(Version(14, 0, 98, 5));
  TBaseTavFichier::Lire(b.NetXi("LIBELLECOURS"),
                        EnteteTable(8, 2) + QByteArray(28, char(0xFF)) + Octets(cas[0].Article), true);
  EXPECT_EQ(1u, b.FBaseXi->FLibelleCours->NombreArticles());
  EXPECT_EQ(8u, b.FBaseXi->FLibelleCours->CompteurIdent());
}

TEST(NetLibelleCours, AUnitCutAnywhereOrOvercountedStopsWithAClearError) {
  for (int32_t taille = 8; taille < cLibelles16.size(); ++taille) {
    SCOPED_TRACE(taille);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("LIBELLECOURS"), cLibelles16.left(taille));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_LE(b.FBaseXi->FLibelleCours->NombreArticles(), 1u);
  }
  TBaseKVOFichier b(Version(14, 0, 98, 5));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi("LIBELLECOURS"), EnteteTable(7, 2) + Octets("07000000 05 436F757273 000000000000000000000000000000000000"),
      true);
  EXPECT_TRUE(erreur.contains(QStringLiteral("nombre d'articles incorrect 2"))) << erreur.toStdString();
  EXPECT_EQ(0u, b.FBaseXi->FLibelleCours->NombreArticles());
}

// --- built-in labels

namespace {

// The texts of the three built-in labels while it lives.
struct TTraductionsLibelles {
  TTraductionsLibelles() {
    DefinirTraduction(QStringLiteral("WinLibelleCoursGeneral"), QStringLiteral("Cours"));
    DefinirTraduction(QStringLiteral("WinLibelleCoursTDiriges"), QStringLiteral("TD"));
    DefinirTraduction(QStringLiteral("WinLibelleCoursTPratiques"), QStringLiteral("Travaux pratiques encadrés"));
  }
  ~TTraductionsLibelles() {
    for (const char* cle : {"WinLibelleCoursGeneral", "WinLibelleCoursTDiriges", "WinLibelleCoursTPratiques"})
      DefinirTraduction(QString::fromLatin1(cle), QString());
  }
};

void GererLibelles(TBaseKVOFichier& b, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi("LIBELLECOURS"))->GererArticlesInitiaux(AChercherSeulement);
}

QStringList LibellesPreExistants(TBaseKVOFichier& b) {
  QStringList r;
  for (uint32_t n : b.FBaseXi->FLibelleCours->ArticlesPreExistants())
    r << (n ? b.FBaseXi->FLibelleCours->Get(n).Libelle.EnChaine() : QStringLiteral("-"));
  r.sort();
  return r;
}

}  // namespace

TEST(NetLibelleCours, TheThreeBuiltInLabelsAreFoundByTheirTextOrMadeUnlessOnlySearching) {
  const TTraductionsLibelles traductions;
  // the file holds "TD" and "Maths"; the labels are managed once it is read
  const QByteArray fichier = Octets(
      "05000000 02000000"
      "41725469 04000000 0200 5400 4400 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
      "0000 0000 0000 0000"
      "41725469 05000000 0500 4D00 6100 7400 6800 7300 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
      "0000 0000 0000 0000");
  ASSERT_EQ(8 + 2 * (4 + 46), fichier.size());
  {
    // no service while reading: what is missing stays missing
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    TBaseTavFichier::Lire(b.NetXi("LIBELLECOURS"), fichier);
    auto* s = EnregistrerServiceTest<TServiceLibelleCoursTest>(b.Proxies(), b.FBaseXi->FLibelleCours);
    GererLibelles(b, true);
    EXPECT_TRUE(s->FAppels.isEmpty());
    EXPECT_EQ((QStringList{"-", "TD"}), LibellesPreExistants(b));
    EXPECT_FALSE(b.FBaseXi->FLibelleCours->EstModifiable(b.FBaseXi->FLibelleCours->IdentEnNumero(4)));
    EXPECT_TRUE(b.FBaseXi->FLibelleCours->EstModifiable(b.FBaseXi->FLibelleCours->IdentEnNumero(5)));
  }
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  auto* s = EnregistrerServiceTest<TServiceLibelleCoursTest>(b.Proxies(), b.FBaseXi->FLibelleCours);
  TBaseTavFichier::Lire(b.NetXi("LIBELLECOURS"), fichier);
  GererLibelles(b, false);  // a second time: all found
  // the third text is kept to 20 characters
  EXPECT_EQ((QStringList{"Creer Cours", "Creer Travaux pratiques en"}), s->FAppels);
  EXPECT_EQ((QStringList{"Cours", "TD", "Travaux pratiques en"}), LibellesPreExistants(b));
  EXPECT_EQ(4u, b.FBaseXi->FLibelleCours->NombreArticles());
}

TEST(NetLibelleCours, AFailingLabelServiceRegistersNoneAndLosesNothing) {
  const TTraductionsLibelles traductions;
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  EnregistrerServiceTest<TServiceLibelleCoursTest>(b.Proxies(), b.FBaseXi->FLibelleCours)->FLever = true;
  GererLibelles(b, false);
  EXPECT_EQ(QStringList{"-"}, LibellesPreExistants(b));
  EXPECT_EQ(0u, b.FBaseXi->FLibelleCours->NombreArticles());
}

}  // namespace kvotest
