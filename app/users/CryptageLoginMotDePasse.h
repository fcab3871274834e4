#pragma once
// The light scrambler of credentials: a salted 16-bit pseudo-random sequence
// XORed over fixed-size records, and the operations of the login and password
// records that go beyond core/containers/LoginCrypte.h (hexadecimal buffers,
// keeping a password's case, the 8-bit enciphered forms of older files).
//
// An enciphered record (little-endian):
//   0  4         the salt, in clear
//   4  size - 4  the payload, cut or zero-padded, XORed 16 bits at a time
//                with the sequence seeded by the 4 salt bytes
//
// The sequence starts from six 16-bit constants: they are the key of every
// stored record. They are read once, at start, from the machine's settings
// (key "Software\Varnholt\KVO\Identifiants", value "SuiteInitiale": six
// 4-digit hexadecimal words separated by commas) and default to the values
// chosen for the product; a setting that is not six such words, or whose two
// counters are equal, is ignored. The module installs this cipher as the one
// that EncoderLoginCrypte, DecoderLoginCrypte and the comparers call.
//
//   TypeLoginCrypte l;  EncoderLoginCrypte(l, " dupont ");   // salted: two encodings differ
//   EncoderMotDePasseCrypteDepuisAncienTampon(m, octets, true);  // older 16-byte form, case kept
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "core/containers/LoginCrypte.h"

namespace kvo {

// The six starting values: FA1, FB1, FA2, FB2, then the counters FI1, FI2.
using TConstantesSuite = std::array<uint16_t, 6>;
// The values chosen for the product (the default of the setting).
TConstantesSuite ConstantesSuiteParDefaut();
// The values in force (read at start).
TConstantesSuite ConstantesSuite();
// Reads the setting again (start-up; tests after changing the settings file).
void RechargerConstantesSuite();
// The settings' key and value name.
QString CleRegistreConstantesSuite();
QString NomValeurConstantesSuite();

// A deterministic 16-bit sequence seeded by any buffer.
class TSuitePseudoAleatoire {
 public:
  TSuitePseudoAleatoire(const uint8_t* ABuffer, std::size_t ATailleBuffer);
  TSuitePseudoAleatoire(const uint8_t* ABuffer, std::size_t ATailleBuffer, const TConstantesSuite& AConstantes);
  uint16_t ValeurSuivante();

 private:
  void Initialiser(const uint8_t* ABuffer, std::size_t ATailleBuffer, const TConstantesSuite& AConstantes);
  // All fields wrap at 16 bits; FI1 and FI2 are read as signed where it matters.
  uint16_t FA1, FB1, FI1, FA2, FB2, FI2;
  std::array<uint16_t, 146> FSeed;
};

// A fresh salt: CRC-32 of the tick count in milliseconds and a per-thread counter.
uint32_t GenererSelCryptage();

// Scrambles in place the bytes after the salt (the same call deciphers).
// Raises ERangeError "La mémoire tampon de cryptage doit être de taille paire"
// for an odd payload unless AAutoriserImpair; a trailing odd byte stays as is.
void CrypterTampon(uint8_t* ABuffer, int64_t ATaille, int64_t ALongueurSel, bool AAutoriserImpair);
// A record of ATaille bytes: fresh salt, then the data cut or zero-padded.
void CrypterDansTampon(const uint8_t* ADonnees, int64_t ALongueur, uint8_t* AResultat, bool AAutoriserImpair,
                       int64_t ATaille);
// The payload of a record of ALongueur bytes, cut or zero-padded to ATaille bytes.
void DecrypterDepuisTampon(const uint8_t* AEnregistrement, int64_t ALongueur, uint8_t* AResultat,
                           bool AAutoriserImpair, int64_t ATaille);
// A text's UTF-16 code units in a record of ATaille bytes (at most (ATaille - 4) / 2
// characters), and back (cut at the first NUL).
void CrypterChaine(const QString& ATexte, std::span<uint8_t> AEnregistrement);
QString DecrypterChaine(std::span<const uint8_t> AEnregistrement);
// The 8-bit clear text of an older record, whose payload may have an odd
// length (cut at the first zero byte).
QByteArray DecrypterChaineAnsi(std::span<const uint8_t> AEnregistrement);
// 0 for identical bytes; else the clear texts compared without regard to case.
int ComparerChainesCryptees(std::span<const uint8_t> A, std::span<const uint8_t> B);

// Two upper-case hexadecimal digits a byte, high half first.
QString TamponVersHexadecimal(std::span<const uint8_t> AOctets);
// True when the text is exactly two digits of "0123456789ABCDEF" a byte; the
// bytes converted before a bad digit stay written.
bool EssayerHexadecimalVersTampon(const QString& ATexte, std::span<uint8_t> AOctets);
// The same; raises EConvertError "Valeur héxadécimale incorrecte" on failure.
void HexadecimalVersTampon(const QString& ATexte, std::span<uint8_t> AOctets);

bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B);
// Stores the password as given (accounts of outside authentication keep their case).
void EncoderMotDePasseCrypteTel(TypeMotDePasseCrypte& AMotDePasse, const QString& AClair);

// What older versions stored in place of an empty password (12 characters).
QByteArray SentinelleMotDePasseVide();
// Older 8-bit enciphered strings and fixed byte arrays (36-byte logins and
// 16-byte passwords of older user bases), deciphered over their whole
// length, widened from the system code page and stored in the current form.
void EncoderLoginCrypteDepuisAncienneChaine(TypeLoginCrypte& ALogin, const QByteArray& AAncienne);
void EncoderLoginCrypteDepuisAncienTampon(TypeLoginCrypte& ALogin, std::span<const uint8_t> AAncien);
// The sentinel gives the empty password.
void EncoderMotDePasseCrypteDepuisAncienneChaine(TypeMotDePasseCrypte& AMotDePasse, const QByteArray& AAncienne);
// AGarderCasse: stored as it is (EncoderMotDePasseCrypteTel), else upper-cased.
void EncoderMotDePasseCrypteDepuisAncienTampon(TypeMotDePasseCrypte& AMotDePasse, std::span<const uint8_t> AAncien,
                                               bool AGarderCasse);

// Reads the constants and installs the cipher; the finalisation puts back
// what was installed before.
void InitialiserModule_CryptageLoginMotDePasse();
void FinaliserModule_CryptageLoginMotDePasse();
// The cipher itself (tests install it where another one is in place).
const TChiffrementIdentifiants* ChiffrementIdentifiantsProgramme();

}  // namespace kvo
