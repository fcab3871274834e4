#pragma once
// Logins and passwords held enciphered: the 68-byte login and the 28-byte
// password records, their encoders and decoders, and their order (identical
// bytes are equal, otherwise the clear texts compared without regard to case).
// Logins also serve as association keys through their hexadecimal text (136
// upper-case digits, high half first).
//
// The cipher belongs to the user base, which installs it with
// DefinirChiffrementIdentifiants (tests install a reversible one). No clear
// text is kept: the comparers wipe what they decode. Until a cipher is
// installed, only empty texts can be encoded and records that differ are
// ordered by their bytes, which keeps indexes and associations consistent.
//
//   TypeLoginCrypte l;  EncoderLoginCrypte(l, " dupont ");   // holds "DUPONT", enciphered
//   DecoderLoginCrypte(l) == "DUPONT";
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/rtl/TypeInfo.h"

namespace kvo {

// An enciphered value of N bytes (field FValeurCryptee), used as a byte array.
template <std::size_t N>
struct TValeurCryptee {
  std::array<uint8_t, N> FValeurCryptee;

  static constexpr std::size_t size() { return N; }
  uint8_t* data() { return FValeurCryptee.data(); }
  const uint8_t* data() const { return FValeurCryptee.data(); }
  uint8_t& operator[](std::size_t AIndice) { return FValeurCryptee[AIndice]; }
  uint8_t operator[](std::size_t AIndice) const { return FValeurCryptee[AIndice]; }
  auto begin() const { return FValeurCryptee.begin(); }
  auto end() const { return FValeurCryptee.end(); }
  std::span<uint8_t> Octets() { return FValeurCryptee; }
  std::span<const uint8_t> Octets() const { return FValeurCryptee; }
  friend bool operator==(const TValeurCryptee&, const TValeurCryptee&) = default;
};

struct TypeLoginCrypte : TValeurCryptee<68> {};
struct TypeMotDePasseCrypte : TValeurCryptee<28> {};
static_assert(sizeof(TypeLoginCrypte) == 68 && sizeof(TypeMotDePasseCrypte) == 28);
// Records whose comparer is the order below (OrdreLoginsCryptes ...).
const TTypeInfo* KvoTypeInfo(const TypeLoginCrypte*);
const TTypeInfo* KvoTypeInfo(const TypeMotDePasseCrypte*);

// The cipher of credentials. Chiffrer fills the whole buffer with the
// enciphered text (the program's cipher cuts a text it cannot hold; a test
// cipher may raise EConvertError); Dechiffrer answers the clear text, empty
// when the buffer holds nothing it can read.
struct TChiffrementIdentifiants {
  void (*Chiffrer)(const QString& AClair, std::span<uint8_t> ABuffer);
  QString (*Dechiffrer)(std::span<const uint8_t> ABuffer);
};
// Installs the cipher (nil removes it); answers the former one.
const TChiffrementIdentifiants* DefinirChiffrementIdentifiants(const TChiffrementIdentifiants* AChiffrement);
bool ChiffrementIdentifiantsInstalle();

// The login trimmed and upper-cased, enciphered. Without a cipher only the
// empty login can be encoded (all zero bytes); another raises EConvertError.
void EncoderLoginCrypte(TypeLoginCrypte& ALogin, const QString& AClair);
// The password upper-cased, enciphered; the empty password has a form of its
// own (all zero bytes) that decodes as empty, with or without a cipher.
void EncoderMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const QString& AClair);
// The clear texts; empty without a cipher. The caller wipes them (EffacerTexte).
QString DecoderLoginCrypte(const TypeLoginCrypte& ALogin);
QString DecoderMotDePasseCrypte(const TypeMotDePasseCrypte& AMotDePasse);
// Overwrites the characters of a text before it is released.
void EffacerTexte(QString& ATexte);

// Raises EConvertError "Valeur héxadécimale incorrecte" unless AText is exactly
// 136 characters of "0123456789ABCDEF".
void LoginCrypteDepuisHexa(const QString& AText, TypeLoginCrypte& ALogin);
QString LoginCrypteEnHexa(const TypeLoginCrypte& ALogin);
// The text form of a password record: 56 upper-case hexadecimal digits, high
// half first; the same error for any other text.
void MotDePasseCrypteDepuisHexa(const QString& AText, TypeMotDePasseCrypte& AMotDePasse);
QString MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& AMotDePasse);

// -1, 0 or 1: 0 for the same bytes; otherwise the clear texts compared
// without regard to case in the French collation (the bytes without a cipher).
int OrdreLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
int OrdreMotsDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B);

// The comparers named by the records' attributes.
struct TComparerLoginCrypte {
  static int32_t ComparerLoginsCryptes(const void* A, const void* B);
  static int32_t ComparerMotsDePasseCryptes(const void* A, const void* B);
  static int32_t (*GetComparateur())(const void*, const void*) { return &ComparerLoginsCryptes; }
};

}  // namespace kvo
