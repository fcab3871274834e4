#include "app/users/CryptageLoginMotDePasse.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "app/base/AccesRegistre.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/MethodesMathematique.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// Chosen once for the product: every stored record deciphers with these.
constexpr TConstantesSuite cConstantesParDefaut = {0x6B3D, 0xE1A7, 0x2C58, 0x9F04, 0x4D19, 0xB762};

// Written at start, before any thread ciphers; only read afterwards.
TConstantesSuite GConstantes = cConstantesParDefaut;

thread_local uint32_t GCompteurSel = 0;

uint16_t Permuter(uint16_t AValeur) { return uint16_t(AValeur << 8 | AValeur >> 8); }

// One generator step on (a, b, i): the sum is taken before anything moves.
uint16_t Pas(uint16_t& A, uint16_t& B, uint16_t& I) {
  const uint16_t s = uint16_t(A + B + I);
  I = uint16_t(I + 1);
  A = B;
  B = Permuter(s);
  return B;
}

bool LireConstantes(const QString& ATexte, TConstantesSuite& AConstantes) {
  const QStringList mots = ATexte.split(u',');
  if (mots.size() != 6) return false;
  TConstantesSuite c{};
  for (int i = 0; i < 6; ++i) {
    const QString mot = mots[i].trimmed();
    if (mot.size() != 4) return false;
    bool ok = false;
    const uint v = mot.toUInt(&ok, 16);
    if (!ok || v > 0xFFFF) return false;
    c[std::size_t(i)] = uint16_t(v);
  }
  if (c[4] == c[5]) return false;
  AConstantes = c;
  return true;
}

void WriteLE16(uint8_t* P, uint16_t V) {
  P[0] = uint8_t(V);
  P[1] = uint8_t(V >> 8);
}

// The cipher as core calls it.
void ChiffrerIdentifiant(const QString& AClair, std::span<uint8_t> ABuffer) { CrypterChaine(AClair, ABuffer); }
QString DechiffrerIdentifiant(std::span<const uint8_t> ABuffer) { return DecrypterChaine(ABuffer); }

const TChiffrementIdentifiants cChiffrementProgramme = {&ChiffrerIdentifiant, &DechiffrerIdentifiant};
const TChiffrementIdentifiants* GChiffrementPrecedent = nullptr;
bool GInstalle = false;

void Effacer(QByteArray& AOctets) {
  std::fill(AOctets.begin(), AOctets.end(), char(0));
  AOctets.clear();
}

}  // namespace

// ------------------------------------------------------------------ constants

TConstantesSuite ConstantesSuiteParDefaut() { return cConstantesParDefaut; }
TConstantesSuite ConstantesSuite() { return GConstantes; }
QString CleRegistreConstantesSuite() { return QStringLiteral("Software\\Varnholt\\KVO\\Identifiants"); }
QString NomValeurConstantesSuite() { return QStringLiteral("SuiteInitiale"); }

void RechargerConstantesSuite() {
  QString valeur, erreur;
  TConstantesSuite c = cConstantesParDefaut;
  if (TAccesRegistre::Lire(TypeRacineRegistre::LocalMachine, CleRegistreConstantesSuite(), NomValeurConstantesSuite(),
                           64, valeur, erreur) &&
      !LireConstantes(valeur, c)) {
    // The value is the key: the journal names the setting, never its content.
    c = cConstantesParDefaut;
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->EcrireEvenement(QStringLiteral("Application"), QStringLiteral("Anomalie"), 1,
                         CleRegistreConstantesSuite() + u'\\' + NomValeurConstantesSuite(),
                         QStringLiteral("Réglage du chiffrement des identifiants incorrect : valeur par défaut"));
  }
  EffacerTexte(valeur);
  GConstantes = c;
}

// ------------------------------------------------------------------ sequence

TSuitePseudoAleatoire::TSuitePseudoAleatoire(const uint8_t* ABuffer, std::size_t ATailleBuffer) {
  Initialiser(ABuffer, ATailleBuffer, GConstantes);
}

TSuitePseudoAleatoire::TSuitePseudoAleatoire(const uint8_t* ABuffer, std::size_t ATailleBuffer,
                                             const TConstantesSuite& AConstantes) {
  Initialiser(ABuffer, ATailleBuffer, AConstantes);
}

void TSuitePseudoAleatoire::Initialiser(const uint8_t* ABuffer, std::size_t ATailleBuffer,
                                        const TConstantesSuite& AConstantes) {
  FA1 = AConstantes[0];
  FB1 = AConstantes[1];
  FA2 = AConstantes[2];
  FB2 = AConstantes[3];
  FI1 = AConstantes[4];
  FI2 = AConstantes[5];
  for (std::size_t k = 0; k < ATailleBuffer; ++k) {
    const uint16_t c = ABuffer[k];
    // Each step moves its own fields first; the assignment then overwrites one.
    uint16_t r = Pas(FA1, FB1, FI1);
    FA1 = uint16_t(r + c);
    r = Pas(FA1, FB2, FI1);
    FA2 = uint16_t(r + c);
    r = Pas(FA2, FB1, FI1);
    FB1 = uint16_t(r + c);
    r = Pas(FA2, FB2, FI1);
    FB2 = uint16_t(r + c);
  }
  for (uint16_t& s : FSeed) s = Pas(FA1, FB1, FI1);
}

uint16_t TSuitePseudoAleatoire::ValeurSuivante() {
  if (FI1 == 0xFFFE) FI1 = 0;  // -2
  const std::size_t k = Pas(FA2, FB2, FI2) % FSeed.size();
  const uint16_t r = FSeed[k];
  FSeed[k] = Pas(FA1, FB1, FI1);
  return r;
}

// ------------------------------------------------------------------ scrambler

uint32_t GenererSelCryptage() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  const uint32_t ticks = uint32_t(ms.count());
  const uint32_t compteur = ++GCompteurSel;
  uint8_t octets[8];
  for (int i = 0; i < 4; ++i) {
    octets[i] = uint8_t(ticks >> (8 * i));
    octets[4 + i] = uint8_t(compteur >> (8 * i));
  }
  return TMethodesMathematique::Crc32(octets, 8);
}

void CrypterTampon(uint8_t* ABuffer, int64_t ATaille, int64_t ALongueurSel, bool AAutoriserImpair) {
  const int64_t n = ATaille - ALongueurSel;
  if (!AAutoriserImpair && (n & 1) != 0)
    throw ERangeError(QStringLiteral("La mémoire tampon de cryptage doit être de taille paire"));
  const int64_t mots = n / 2;
  if (mots <= 0) return;
  TSuitePseudoAleatoire suite(ABuffer, std::size_t(ALongueurSel));
  uint8_t* p = ABuffer + ALongueurSel;
  for (int64_t i = 0; i < mots; ++i, p += 2) WriteLE16(p, uint16_t((p[0] | p[1] << 8) ^ suite.ValeurSuivante()));
}

void CrypterDansTampon(const uint8_t* ADonnees, int64_t ALongueur, uint8_t* AResultat, bool AAutoriserImpair,
                       int64_t ATaille) {
  const int64_t n = std::max<int64_t>(0, std::min(ALongueur, ATaille - 4));
  std::memset(AResultat, 0, std::size_t(ATaille));
  const uint32_t sel = GenererSelCryptage();
  for (int i = 0; i < 4; ++i) AResultat[i] = uint8_t(sel >> (8 * i));
  if (n > 0) std::memcpy(AResultat + 4, ADonnees, std::size_t(n));
  CrypterTampon(AResultat, ATaille, 4, AAutoriserImpair);
}

void DecrypterDepuisTampon(const uint8_t* AEnregistrement, int64_t ALongueur, uint8_t* AResultat,
                           bool AAutoriserImpair, int64_t ATaille) {
  const int64_t e = std::min(ALongueur - 4, ATaille);
  std::vector<uint8_t> copie(AEnregistrement, AEnregistrement + std::max<int64_t>(0, ALongueur));
  CrypterTampon(copie.data(), ALongueur, 4, AAutoriserImpair);
  std::memset(AResultat, 0, std::size_t(ATaille));
  if (e > 0) std::memcpy(AResultat, copie.data() + 4, std::size_t(e));
  std::fill(copie.begin(), copie.end(), uint8_t(0));
}

void CrypterChaine(const QString& ATexte, std::span<uint8_t> AEnregistrement) {
  std::vector<uint8_t> unites(std::size_t(2 * ATexte.size()));
  for (qsizetype i = 0; i < ATexte.size(); ++i) WriteLE16(&unites[std::size_t(2 * i)], ATexte[i].unicode());
  CrypterDansTampon(unites.data(), int64_t(unites.size()), AEnregistrement.data(), false,
                    int64_t(AEnregistrement.size()));
  std::fill(unites.begin(), unites.end(), uint8_t(0));
}

QString DecrypterChaine(std::span<const uint8_t> AEnregistrement) {
  const int64_t taille = int64_t(AEnregistrement.size());
  std::vector<uint8_t> clair(static_cast<std::size_t>(taille));
  DecrypterDepuisTampon(AEnregistrement.data(), taille, clair.data(), false, taille);
  QString r;
  for (int64_t i = 0; i + 1 < taille; i += 2) {
    const char16_t u = char16_t(clair[std::size_t(i)] | clair[std::size_t(i + 1)] << 8);
    if (u == 0) break;
    r += QChar(u);
  }
  std::fill(clair.begin(), clair.end(), uint8_t(0));
  return r;
}

QByteArray DecrypterChaineAnsi(std::span<const uint8_t> AEnregistrement) {
  const int64_t taille = int64_t(AEnregistrement.size());
  std::vector<uint8_t> clair(static_cast<std::size_t>(taille));
  DecrypterDepuisTampon(AEnregistrement.data(), taille, clair.data(), true, taille);
  const auto fin = std::find(clair.begin(), clair.end(), uint8_t(0));
  QByteArray r(reinterpret_cast<const char*>(clair.data()), qsizetype(fin - clair.begin()));
  std::fill(clair.begin(), clair.end(), uint8_t(0));
  return r;
}

int ComparerChainesCryptees(std::span<const uint8_t> A, std::span<const uint8_t> B) {
  if (A.data() == B.data() || (A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin()))) return 0;
  QString a = DecrypterChaine(A), b = DecrypterChaine(B);
  const int c = AnsiCompareText(a, b);
  EffacerTexte(a);
  EffacerTexte(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ------------------------------------------------------------------ hexadecimal

QString TamponVersHexadecimal(std::span<const uint8_t> AOctets) {
  static const char chiffres[] = "0123456789ABCDEF";
  QString s;
  s.reserve(qsizetype(2 * AOctets.size()));
  for (uint8_t o : AOctets) {
    s += QLatin1Char(chiffres[o >> 4]);
    s += QLatin1Char(chiffres[o & 15]);
  }
  return s;
}

bool EssayerHexadecimalVersTampon(const QString& ATexte, std::span<uint8_t> AOctets) {
  if (ATexte.size() != qsizetype(2 * AOctets.size())) return false;
  auto chiffre = [](QChar c) -> int {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < AOctets.size(); ++i) {
    const int haut = chiffre(ATexte[qsizetype(2 * i)]);
    const int bas = chiffre(ATexte[qsizetype(2 * i + 1)]);
    if (haut < 0 || bas < 0) return false;
    AOctets[i] = uint8_t(haut << 4 | bas);
  }
  return true;
}

void HexadecimalVersTampon(const QString& ATexte, std::span<uint8_t> AOctets) {
  if (!EssayerHexadecimalVersTampon(ATexte, AOctets))
    throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
}

// ------------------------------------------------------------------ records

bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) { return OrdreLoginsCryptes(A, B) == 0; }

bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return OrdreMotsDePasseCryptes(A, B) == 0;
}

void EncoderMotDePasseCrypteTel(TypeMotDePasseCrypte& AMotDePasse, const QString& AClair) {
  // The empty password keeps the form EncoderMotDePasseCrypte gives it.
  if (AClair.isEmpty()) {
    AMotDePasse.FValeurCryptee.fill(0);
    return;
  }
  CrypterChaine(AClair, AMotDePasse.Octets());
}

QByteArray SentinelleMotDePasseVide() { return QByteArrayLiteral("{SANS_MDP_0}"); }

void EncoderLoginCrypteDepuisAncienneChaine(TypeLoginCrypte& ALogin, const QByteArray& AAncienne) {
  QByteArray clair = DecrypterChaineAnsi(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(AAncienne.constData()), std::size_t(AAncienne.size())));
  QString texte = TEncodage::ANSI().Decoder(clair);
  EncoderLoginCrypte(ALogin, texte);
  Effacer(clair);
  EffacerTexte(texte);
}

void EncoderLoginCrypteDepuisAncienTampon(TypeLoginCrypte& ALogin, std::span<const uint8_t> AAncien) {
  EncoderLoginCrypteDepuisAncienneChaine(
      ALogin, QByteArray(reinterpret_cast<const char*>(AAncien.data()), qsizetype(AAncien.size())));
}

namespace {
void DepuisAncien(TypeMotDePasseCrypte& AMotDePasse, std::span<const uint8_t> AAncien, bool AGarderCasse) {
  QByteArray clair = DecrypterChaineAnsi(AAncien);
  QString texte = clair == SentinelleMotDePasseVide() ? QString() : TEncodage::ANSI().Decoder(clair);
  if (AGarderCasse)
    EncoderMotDePasseCrypteTel(AMotDePasse, texte);
  else
    EncoderMotDePasseCrypte(AMotDePasse, texte);
  Effacer(clair);
  EffacerTexte(texte);
}
}  // namespace

void EncoderMotDePasseCrypteDepuisAncienneChaine(TypeMotDePasseCrypte& AMotDePasse, const QByteArray& AAncienne) {
  DepuisAncien(AMotDePasse,
               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(AAncienne.constData()),
                                        std::size_t(AAncienne.size())),
               false);
}

void EncoderMotDePasseCrypteDepuisAncienTampon(TypeMotDePasseCrypte& AMotDePasse, std::span<const uint8_t> AAncien,
                                               bool AGarderCasse) {
  DepuisAncien(AMotDePasse, AAncien, AGarderCasse);
}

// ------------------------------------------------------------------ module

const TChiffrementIdentifiants* ChiffrementIdentifiantsProgramme() { return &cChiffrementProgramme; }

void InitialiserModule_CryptageLoginMotDePasse() {
  RechargerConstantesSuite();
  if (GInstalle) return;
  GChiffrementPrecedent = DefinirChiffrementIdentifiants(&cChiffrementProgramme);
  GInstalle = true;
}

void FinaliserModule_CryptageLoginMotDePasse() {
  if (!GInstalle) return;
  DefinirChiffrementIdentifiants(GChiffrementPrecedent);
  GChiffrementPrecedent = nullptr;
  GInstalle = false;
}

}  // namespace kvo
