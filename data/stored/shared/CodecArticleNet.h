#pragma once
// Explicit little-endian codecs of fixed-size stored articles: a record
// layout is a list of offsets, read and written field by field from the raw
// bytes, never by copying the bytes onto a C++ record.
//
//   TLecteurArticleNet l(octets, 173, "METAMATIERE");      // EExceptionLectureFichier on another size
//   a.Ident = l.Cardinal(0);
//   a.OrigineCreation = l.Enumeration<TypeOrigineCreationMetaMatiere>(4, "OrigineCreation");
//   a.Libelle = l.ChaineLarge<30>(5, "Libelle");
//   return l.Erreur();                                      // nil, or what the article got wrong
//
//   TEcrivainArticleNet e(173);
//   e.Cardinal(0, a.Ident);  e.Octet(4, uint8_t(a.OrigineCreation));  e.ChaineLarge(5, a.Libelle);
//   QByteArray octets = e.Octets();
//
// What a stored byte cannot mean is not passed on: a length beyond its slot
// (wide or counted 8-bit) is cut to the slot, a one-byte ordinal beyond its
// enumeration becomes 0 (the user's origin, the first value); each adds a
// line to the article's error (the family's field codecs, CodecNetTav), and
// the article is read all the same.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/objects/ChaineCourte.h"
#include "core/objects/Domaine.h"
#include "core/objects/Resultat.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/LittleEndian.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

class TLecteurArticleNet {
 public:
  // Raises EExceptionLectureFichier "%s : article de %d octets au lieu de %d"
  // when AOctets is not ATaille bytes long.
  TLecteurArticleNet(const QByteArray& AOctets, int32_t ATaille, const char* ANomTable);

  uint32_t Cardinal(int32_t AOffset) const { return GetLE<uint32_t>(At(AOffset, 4)); }
  int32_t Entier(int32_t AOffset) const { return GetLE<int32_t>(At(AOffset, 4)); }
  uint8_t Octet(int32_t AOffset) const { return *At(AOffset, 1); }
  // Any byte but 0 is True.
  bool Booleen(int32_t AOffset) const { return Octet(AOffset) != 0; }
  // An 8-byte IEEE double; a date is its number of days.
  double Reel(int32_t AOffset) const { return GetLE<double>(At(AOffset, 8)); }
  TDateTime DateHeure(int32_t AOffset) const { return TDateTime(Reel(AOffset)); }
  // The 8 bytes as stored.
  TypeDomaine Domaine(int32_t AOffset) const { return TypeDomaine::DepuisMot(GetLE<uint64_t>(At(AOffset, 8))); }
  // A 7-byte set of weeks (bit n of byte n div 8), as the domain of weeks 1
  // to 52 it holds.
  TypeDomaine DomaineHebdomadaire(int32_t AOffset) const;

  // A wide short string of capacity ACapacite (2 + 2 x ACapacite bytes).
  QString TexteLarge(int32_t AOffset, int ACapacite, const char* AChamp);
  // A counted 8-bit string: a length byte then ACapacite cp1252 bytes.
  QString TexteAnsi(int32_t AOffset, int ACapacite, const char* AChamp);
  template <int N>
  TChaineCourte<N> ChaineLarge(int32_t AOffset, const char* AChamp) {
    return TChaineCourte<N>(TexteLarge(AOffset, N, AChamp));
  }
  // The counted 8-bit string of ACapacite, as a wide short string of N (cut to N).
  template <int N>
  TChaineCourte<N> ChaineAnsi(int32_t AOffset, int ACapacite, const char* AChamp) {
    return TChaineCourte<N>(TexteAnsi(AOffset, ACapacite, AChamp));
  }
  // A one-byte ordinal of E; beyond E, the first value and an error.
  template <class E>
  E Enumeration(int32_t AOffset, const char* AChamp) {
    return EnumerationDepuisOrdinal<E>(Octet(AOffset), AChamp);
  }
  template <class E>
  E EnumerationDepuisOrdinal(uint8_t AOrdinal, const char* AChamp) {
    return CodecNetTav::LireEnum8<E>(AOrdinal, FErreur, AChamp);
  }

  // Nil when every field meant something.
  IPtr<IErreur> Erreur() const { return FErreur; }
  // Adds a line to the article's error.
  void Signaler(const QString& ATexte);

 private:
  const uint8_t* At(int32_t AOffset, int32_t ATaille) const;

  const QByteArray& FOctets;
  const char* FNomTable;  // a constant of the table's unit
  IPtr<IErreur> FErreur;
};

// Builds a stored article of ATaille bytes, zero where nothing is written.
class TEcrivainArticleNet {
 public:
  explicit TEcrivainArticleNet(int32_t ATaille) : FOctets(ATaille, '\0') {}

  void Cardinal(int32_t AOffset, uint32_t AValeur) { PutLE<uint32_t>(At(AOffset, 4), AValeur); }
  void Entier(int32_t AOffset, int32_t AValeur) { PutLE<int32_t>(At(AOffset, 4), AValeur); }
  void Octet(int32_t AOffset, uint8_t AValeur) { *At(AOffset, 1) = AValeur; }
  void Booleen(int32_t AOffset, bool AValeur) { Octet(AOffset, AValeur ? 1 : 0); }
  void Reel(int32_t AOffset, double AValeur) { PutLE<double>(At(AOffset, 8), AValeur); }
  void DateHeure(int32_t AOffset, TDateTime AValeur) { Reel(AOffset, AValeur.Value); }
  void Domaine(int32_t AOffset, const TypeDomaine& AValeur) { PutLE<uint64_t>(At(AOffset, 8), AValeur.EnMot()); }
  template <class E>
  void Enumeration(int32_t AOffset, E AValeur) {
    Octet(AOffset, uint8_t(AValeur));
  }
  // The length, the characters, zeros past them.
  template <int N>
  void ChaineLarge(int32_t AOffset, const TChaineCourte<N>& AValeur) {
    EcrireTexteLarge(AOffset, N, AValeur.EnChaine());
  }
  void EcrireTexteLarge(int32_t AOffset, int ACapacite, const QString& ATexte);
  // A counted 8-bit string (cp1252), for the fixtures of older layouts.
  void EcrireTexteAnsi(int32_t AOffset, int ACapacite, const QString& ATexte);

  const QByteArray& Octets() const { return FOctets; }

 private:
  uint8_t* At(int32_t AOffset, int32_t ATaille);

  QByteArray FOctets;
};

}  // namespace kvo
