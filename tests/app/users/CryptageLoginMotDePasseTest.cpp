#include "app/users/CryptageLoginMotDePasse.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/base/AccesRegistre.h"
#include "core/objects/AttributsType.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Exceptions.h"

namespace kvo {
namespace {

std::span<const uint8_t> Octets(const QByteArray& A) {
  return {reinterpret_cast<const uint8_t*>(A.constData()), std::size_t(A.size())};
}

TypeLoginCrypte Login(const QString& ATexte) {
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, ATexte);
  return l;
}

// The program's cipher in force, whatever a test of another program left.
class CryptageTest : public ::testing::Test {
 protected:
  void SetUp() override { FAncien = DefinirChiffrementIdentifiants(ChiffrementIdentifiantsProgramme()); }
  void TearDown() override { DefinirChiffrementIdentifiants(FAncien); }
  const TChiffrementIdentifiants* FAncien = nullptr;
};

// A step of the generator, written from its definition: sum first, then moves.
uint16_t PasReference(uint16_t& A, uint16_t& B, uint16_t& I) {
  const uint16_t s = uint16_t(A + B + I);
  ++I;
  A = B;
  B = uint16_t(s << 8 | s >> 8);
  return B;
}

TEST(SuitePseudoAleatoire, FollowsTheLaggedGeneratorsAndTheShuffleTable) {
  const TConstantesSuite k = {1, 2, 3, 4, 5, 0xFFF0};
  const uint8_t graine[] = {0x41, 0xFE};
  // Reference: fields named as in the record, each seed byte driving four steps.
  uint16_t a1 = k[0], b1 = k[1], a2 = k[2], b2 = k[3], i1 = k[4], i2 = k[5];
  for (uint8_t c : graine) {
    a1 = uint16_t(PasReference(a1, b1, i1) + c);
    a2 = uint16_t(PasReference(a1, b2, i1) + c);
    b1 = uint16_t(PasReference(a2, b1, i1) + c);
    b2 = uint16_t(PasReference(a2, b2, i1) + c);
  }
  uint16_t table[146];
  for (uint16_t& t : table) t = PasReference(a1, b1, i1);
  TSuitePseudoAleatoire suite(graine, 2, k);
  for (int n = 0; n < 300; ++n) {
    if (i1 == 0xFFFE) i1 = 0;
    const uint16_t j = PasReference(a2, b2, i2) % 146;
    const uint16_t attendu = table[j];
    table[j] = PasReference(a1, b1, i1);
    ASSERT_EQ(suite.ValeurSuivante(), attendu) << n;
  }
  // The same seed gives the same sequence; another seed another one.
  TSuitePseudoAleatoire x(graine, 2), y(graine, 2), z(graine, 1);
  int differences = 0;
  for (int n = 0; n < 16; ++n) {
    const uint16_t vx = x.ValeurSuivante();
    EXPECT_EQ(vx, y.ValeurSuivante());
    differences += vx != z.ValeurSuivante();
  }
  EXPECT_GT(differences, 8);
}

TEST_F(CryptageTest, RecordHoldsTheSaltInClearThenThePayloadXoredWithItsSequence) {
  TypeLoginCrypte l = Login(QStringLiteral("  dupont "));
  TSuitePseudoAleatoire suite(l.data(), 4);
  const QString attendu = QStringLiteral("DUPONT");
  for (std::size_t m = 0; m < 32; ++m) {
    const uint16_t u = uint16_t((l[4 + 2 * m] | l[5 + 2 * m] << 8) ^ suite.ValeurSuivante());
    EXPECT_EQ(u, m < std::size_t(attendu.size()) ? attendu[qsizetype(m)].unicode() : 0) << m;
  }
  EXPECT_EQ(DecoderLoginCrypte(l), attendu);
}

TEST_F(CryptageTest, TwoEncodingsDifferYetCompareEqualCaseIgnored) {
  const TypeLoginCrypte a = Login(QStringLiteral("Dupont")), b = Login(QStringLiteral("  DUPONT  "));
  EXPECT_NE(a, b);
  EXPECT_TRUE(LoginsCryptesEgaux(a, b));
  EXPECT_EQ(ComparerChainesCryptees(a.Octets(), b.Octets()), 0);
  EXPECT_EQ(OrdreLoginsCryptes(Login("abel"), Login("Bob")), -1);
  EXPECT_EQ(OrdreLoginsCryptes(Login("Émile"), Login("EMILE")), 1);  // accents count, case does not
  EXPECT_EQ(ComparerChainesCryptees(Login("zoé").Octets(), Login("Zoe").Octets()), 1);
  // Never in clear.
  const QByteArray clair(reinterpret_cast<const char*>(u"DUPONT"), 12);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.data()), 68).indexOf(clair), -1);
  TypeMotDePasseCrypte m1, m2;
  EncoderMotDePasseCrypte(m1, QStringLiteral("secret"));
  EncoderMotDePasseCrypte(m2, QStringLiteral("SECRET"));
  EXPECT_NE(m1, m2);
  EXPECT_TRUE(MotsDePasseCryptesEgaux(m1, m2));
  EXPECT_EQ(DecoderMotDePasseCrypte(m1), "SECRET");
  EncoderMotDePasseCrypteTel(m1, QStringLiteral("Secret"));
  EXPECT_EQ(DecoderMotDePasseCrypte(m1), "Secret");
}

TEST_F(CryptageTest, TextsBeyondTheCapacityAreCutAndEmptyTextsStayEmpty) {
  const QString long40 = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmn");
  EXPECT_EQ(DecoderLoginCrypte(Login(QStringLiteral(" ") + long40)), long40.toUpper().left(32));
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QStringLiteral("abcdefghijklmno"));
  EXPECT_EQ(DecoderMotDePasseCrypte(m), "ABCDEFGHIJKL");
  EncoderMotDePasseCrypte(m, QString());
  EXPECT_EQ(DecoderMotDePasseCrypte(m), "");
  EXPECT_EQ(DecoderLoginCrypte(Login(QStringLiteral("   "))), "");
  // The empty text enciphered by the scrambler itself reads back empty too.
  TypeLoginCrypte l;
  CrypterChaine(QString(), l.Octets());
  EXPECT_EQ(DecrypterChaine(l.Octets()), "");
}

TEST(Cryptage, OddPayloadsOnlyWhereAllowed) {
  uint8_t tampon[9] = {1, 2, 3, 4, 10, 11, 12, 13, 14};
  try {
    CrypterTampon(tampon, 9, 4, false);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("La mémoire tampon de cryptage doit être de taille paire"));
  }
  CrypterTampon(tampon, 9, 4, true);
  EXPECT_EQ(tampon[8], 14);  // the trailing byte is left as it is
  EXPECT_NE(std::memcmp(tampon + 4, "\x0A\x0B\x0C\x0D", 4), 0);
  CrypterTampon(tampon, 9, 4, true);  // the same call deciphers
  EXPECT_EQ(std::memcmp(tampon, "\x01\x02\x03\x04\x0A\x0B\x0C\x0D\x0E", 9), 0);
  // A record shorter than its salt holds no payload.
  uint8_t court[3] = {1, 2, 3};
  uint8_t sortie[3] = {9, 9, 9};
  DecrypterDepuisTampon(court, 2, sortie, true, 3);
  EXPECT_EQ(std::memcmp(sortie, "\0\0\0", 3), 0);
}

// An older 8-bit record: salt, then the code-page text, an odd payload allowed.
QByteArray AncienneChaine(const QByteArray& AClair, int ATaille) {
  QByteArray r(ATaille, '\0');
  CrypterDansTampon(reinterpret_cast<const uint8_t*>(AClair.constData()), AClair.size(),
                    reinterpret_cast<uint8_t*>(r.data()), true, ATaille);
  return r;
}

TEST_F(CryptageTest, OlderEightBitFormsBecomeCurrentRecords) {
  const QByteArray ancien = AncienneChaine(TEncodage::ANSI().Encoder(QStringLiteral(" élodie")), 36);
  EXPECT_EQ(DecrypterChaineAnsi(Octets(ancien)), TEncodage::ANSI().Encoder(QStringLiteral(" élodie")));
  TypeLoginCrypte l;
  EncoderLoginCrypteDepuisAncienTampon(l, Octets(ancien));
  EXPECT_EQ(DecoderLoginCrypte(l), QStringLiteral("ÉLODIE"));
  EncoderLoginCrypteDepuisAncienneChaine(l, AncienneChaine("martin", 11));  // odd payload of 7
  EXPECT_EQ(DecoderLoginCrypte(l), "MARTIN");

  struct Cas {
    QByteArray Clair;
    bool GarderCasse;
    QString Attendu;
  } const cas[] = {
      {SentinelleMotDePasseVide(), false, ""},
      {SentinelleMotDePasseVide(), true, ""},
      {"secret", false, "SECRET"},
      {"Secret", true, "Secret"},
      {"", false, ""},
  };
  for (const Cas& c : cas) {
    TypeMotDePasseCrypte m;
    EncoderMotDePasseCrypteDepuisAncienTampon(m, Octets(AncienneChaine(c.Clair, 16)), c.GarderCasse);
    EXPECT_EQ(DecoderMotDePasseCrypte(m), c.Attendu) << c.Clair.constData();
  }
  EXPECT_EQ(SentinelleMotDePasseVide().size(), 12);
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypteDepuisAncienneChaine(m, AncienneChaine(SentinelleMotDePasseVide(), 17));
  EXPECT_EQ(m, TypeMotDePasseCrypte{});
  EncoderMotDePasseCrypteDepuisAncienneChaine(m, AncienneChaine("abc", 17));
  EXPECT_EQ(DecoderMotDePasseCrypte(m), "ABC");
}

TEST_F(CryptageTest, PasswordTextFormIsFiftySixUpperCaseDigits) {
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QStringLiteral("abc"));
  const QString hexa = MotDePasseCrypteEnHexa(m);
  EXPECT_EQ(hexa.size(), 56);
  EXPECT_EQ(hexa, hexa.toUpper());
  TypeMotDePasseCrypte relu;
  MotDePasseCrypteDepuisHexa(hexa, relu);
  EXPECT_EQ(relu, m);
  // The type's text form is the same, both ways.
  const TAttributsType* attributs = AttributsType(TypeInfo<TypeMotDePasseCrypte>());
  ASSERT_TRUE(attributs && attributs->StringRepr);
  EXPECT_EQ(attributs->StringRepr->ToStringRepr(&m), hexa);
  TypeMotDePasseCrypte parTexte;
  EXPECT_TRUE(attributs->StringRepr->FromStrinRepr(&parTexte, hexa));
  EXPECT_EQ(parTexte, m);

  QString bonne = hexa;
  const QString mauvaises[] = {hexa.left(55), hexa + "0", hexa.toLower(), bonne.replace(10, 1, u'G'), QString()};
  for (const QString& t : mauvaises) {
    TypeMotDePasseCrypte x{};
    try {
      MotDePasseCrypteDepuisHexa(t, x);
      ADD_FAILURE() << t.toStdString();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
    }
    EXPECT_THROW(attributs->StringRepr->FromStrinRepr(&x, t), EConvertError);
    uint8_t tampon[28];
    EXPECT_FALSE(EssayerHexadecimalVersTampon(t, tampon));
    EXPECT_THROW(HexadecimalVersTampon(t, tampon), EConvertError);
  }
  uint8_t rien[1];
  EXPECT_TRUE(EssayerHexadecimalVersTampon(QString(), std::span<uint8_t>(rien, 0)));
  const uint8_t octets[] = {0x00, 0xAB, 0x7F};
  EXPECT_EQ(TamponVersHexadecimal(octets), "00AB7F");
}

// The starting constants come from the machine's settings, read at start.
class ConstantesSuiteTest : public CryptageTest {
 protected:
  void SetUp() override {
    CryptageTest::SetUp();
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, Dossier.filePath("machine.conf"));
  }
  void TearDown() override {
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, QString());
    RechargerConstantesSuite();
    CryptageTest::TearDown();
  }
  void Regler(const QString& AValeur) {
    QString erreur;
    ASSERT_TRUE(TAccesRegistre::Ecrire(TypeRacineRegistre::LocalMachine, CleRegistreConstantesSuite(),
                                       NomValeurConstantesSuite(), AValeur, erreur));
    RechargerConstantesSuite();
  }
  QTemporaryDir Dossier;
};

// "DUPONT" as written by the product under its default constants (salt 1A2B3C4D).
const char* const cDupontParDefaut =
    "4D3C2B1A545168E16C83C232C6BDF2E8A1EA87CC86B1C05186169C3D4EFE5AA49CD5"
    "A9DD1199F551F59E9FDCE636DA8D29837CBF27669DE9F34F056791DE1B83CF621B5A";

TEST_F(ConstantesSuiteTest, RecordsWrittenUnderTheDefaultDecipherAfterARestart) {
  EXPECT_EQ(ConstantesSuite(), ConstantesSuiteParDefaut());
  TypeLoginCrypte ecrit;
  LoginCrypteDepuisHexa(QString::fromLatin1(cDupontParDefaut), ecrit);
  EXPECT_EQ(DecoderLoginCrypte(ecrit), "DUPONT");
  const TypeLoginCrypte recent = Login("martin");

  Regler(QStringLiteral("0001,0002,0003,0004,0005,0006"));
  EXPECT_EQ(ConstantesSuite(), (TConstantesSuite{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(DecoderLoginCrypte(ecrit), "DUPONT");  // another key reads something else
  const TypeLoginCrypte autreCle = Login("durand");
  EXPECT_EQ(DecoderLoginCrypte(autreCle), "DURAND");

  // Malformed settings (or equal counters) leave the product's values.
  for (const char* mauvais : {"1,2,3", "0001,0002,0003,0004,0005,0005", "zzzz,0002,0003,0004,0005,0006",
                              "0001,0002,0003,0004,0005,00006"}) {
    Regler(QString::fromLatin1(mauvais));
    EXPECT_EQ(ConstantesSuite(), ConstantesSuiteParDefaut()) << mauvais;
  }
  // No setting: the default again, and every record written under it reads back.
  QFile::remove(Dossier.filePath("machine.conf"));
  RechargerConstantesSuite();
  EXPECT_EQ(DecoderLoginCrypte(ecrit), "DUPONT");
  EXPECT_EQ(DecoderLoginCrypte(recent), "MARTIN");
}

}  // namespace
}  // namespace kvo
