#include "data/stored/shared/CodecArticleNet.h"

#include <gtest/gtest.h>

#include "core/persistence/ExceptionsNet.h"
#include "data/shared/TableTav_Grade.h"
#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;

TEST(CodecArticleNet, UnArticleDUneAutreTailleEstRefuse) {
  for (int taille : {0, 56, 58}) {
    const QByteArray a = zeros(taille);
    try {
      TLecteurArticleNet l(a, 57, "GRADE");
      ADD_FAILURE() << taille;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("GRADE : article de %1 octets au lieu de 57").arg(taille));
    }
  }
}

TEST(CodecArticleNet, ChampsLittleEndianAuxPositionsDonnees) {
  const QByteArray a = u32(0xA1B2C3D4) + u32(uint32_t(-5)) + u8(0) + u8(2) + u32(0x01020304) + u32(0x00050607);
  TLecteurArticleNet l(a, 18, "T");
  EXPECT_EQ(l.Cardinal(0), 0xA1B2C3D4u);
  EXPECT_EQ(l.Entier(4), -5);
  EXPECT_FALSE(l.Booleen(8));
  EXPECT_TRUE(l.Booleen(9));  // any byte but 0
  EXPECT_EQ(l.Domaine(10).EnMot(), 0x0005060701020304ull);
  EXPECT_FALSE(l.Erreur());

  TEcrivainArticleNet e(18);
  e.Cardinal(0, 0xA1B2C3D4);
  e.Entier(4, -5);
  e.Booleen(9, true);
  e.Domaine(10, TypeDomaine::DepuisMot(0x0005060701020304ull));
  EXPECT_EQ(e.Octets().toHex(), (u32(0xA1B2C3D4) + u32(uint32_t(-5)) + u8(0) + u8(1) + a.mid(10)).toHex());
}

TEST(CodecArticleNet, ChainesLargeEtAnsiAvecLeursLongueurs) {
  const QByteArray a = large(5, "Mme") + ansi(7, "Hélène");
  TLecteurArticleNet l(a, 12 + 8, "CIVILITE");
  EXPECT_EQ(l.TexteLarge(0, 5, "Libelle"), "Mme");
  EXPECT_EQ(l.TexteAnsi(12, 7, "Nom"), QStringLiteral("Hélène"));
  EXPECT_FALSE(l.Erreur());

  TEcrivainArticleNet e(20);
  e.ChaineLarge(0, TChaineCourte<5>(QStringLiteral("Mme")));
  e.EcrireTexteAnsi(12, 7, QStringLiteral("Hélène"));
  EXPECT_EQ(e.Octets().toHex(), a.toHex());
}

// A length beyond its slot is cut to the slot: the characters read stay
// within the field, and the article gets an error.
TEST(CodecArticleNet, UneLongueurAuDelaDeSonEmplacementEstCoupee) {
  struct Cas {
    QByteArray Octets;
    bool Large;
    int Capacite;
    QString Attendu;
    QString Message;
  };
  const Cas cas[] = {
      {ansi(3, "ABC", 255) + QByteArray("XYZ"), false, 3, "ABC", "Champ Code : longueur 255 au-delà de 3 caractères, tronquée"},
      {large(2, "ab", 0xFFFF) + QByteArray("XY"), true, 2, "ab", "Champ Code : longueur 65535 au-delà de 2 caractères, tronquée"},
      {large(2, "ab", 3) + QByteArray("XY"), true, 2, "ab", "Champ Code : longueur 3 au-delà de 2 caractères, tronquée"},
  };
  for (const Cas& c : cas) {
    const int taille = c.Large ? 2 + 2 * c.Capacite : 1 + c.Capacite;
    const QByteArray article = c.Octets.left(taille);
    TLecteurArticleNet l(article, taille, "PAYS");
    EXPECT_EQ(c.Large ? l.TexteLarge(0, c.Capacite, "Code") : l.TexteAnsi(0, c.Capacite, "Code"), c.Attendu);
    ASSERT_TRUE(l.Erreur());
    EXPECT_EQ(TexteDuResultat(l.Erreur().get()), c.Message);
  }
}

TEST(CodecArticleNet, UnOrdinalHorsDeLEnumerationDevientLaPremiereValeur) {
  const QByteArray a = u8(3) + u8(4) + u8(200);
  TLecteurArticleNet l(a, 3, "GRADE");
  EXPECT_EQ(l.Enumeration<TypeOrigineCreationGrade>(0, "OrigineCreation"), TypeOrigineCreationGrade::OCG_Pre_AE);
  EXPECT_FALSE(l.Erreur());
  EXPECT_EQ(l.Enumeration<TypeOrigineCreationGrade>(1, "OrigineCreation"), TypeOrigineCreationGrade::OCG_Utilisateur);
  EXPECT_EQ(l.Enumeration<TypeOrigineCreationGrade>(2, "OrigineCreation"), TypeOrigineCreationGrade::OCG_Utilisateur);
  ASSERT_TRUE(l.Erreur());
  EXPECT_EQ(TexteDuResultat(l.Erreur().get()),
            "Champ OrigineCreation : valeur 4 hors de l'énumération, remplacée par 0\r\n"
            "Champ OrigineCreation : valeur 200 hors de l'énumération, remplacée par 0");
}

// A 7-byte set of weeks gives the domain of the same weeks; the set's bits
// that are no week (0, 53 to 55) are not carried into the domain.
TEST(CodecArticleNet, UnEnsembleDeSemainesDevientLeDomaineDeSesSemaines) {
  const QByteArray a = QByteArray::fromHex("FF0000000000E0") + QByteArray::fromHex("02000000000010");
  TLecteurArticleNet l(a, 14, "PERIODECALENDRIER");
  const TypeDomaine d = l.DomaineHebdomadaire(0);
  EXPECT_EQ(d.EnMot(), 0xFEull);  // weeks 1 to 7
  EXPECT_EQ(d.FEmpty, 0);
  const TypeDomaine e = l.DomaineHebdomadaire(7);
  EXPECT_TRUE(e.Contient(1));
  EXPECT_TRUE(e.Contient(52));
  EXPECT_EQ(e.Compter(), 2);
}

}  // namespace
}  // namespace kvo
