#pragma once
// The stored shared tables: the twin of each in-memory shared table that
// writes it to the base file and reads it back, in the current layout or in
// the layout of an older file of this product or of a sibling product.
//
// Chain: TNetXiMonoFichier -> TNetXiCommunProduits (whether each article is
// behind its marker, by product and version read) -> TNetXiTav (the shared
// database object; the header of an old one-file-per-table stream) ->
// TNetXiTavType<TypeX, R> (one instance per stored record R) -> the table's
// classes, which override only the typed conversions.
//
// A stored record R is a plain struct of decoded fields with its codec:
//
//   struct TypeNetCiviliteKVOAvant1600 {                 // raw bytes, fixed size
//     static constexpr bool cFixe = true;
//     static constexpr int32_t cTaille = 16;
//     uint32_t Ident; QString Libelle;
//     static void Decoder(const uint8_t* A, TypeNetCiviliteKVOAvant1600& R, IPtr<IErreur>& AErreur) {
//       R.Ident = GetLE<uint32_t>(A);
//       R.Libelle = CodecNetTav::LireLarge(A + 4, 5, AErreur, "Libelle");
//     }
//     static void Encoder(const TypeNetCiviliteKVOAvant1600& R, uint8_t* A);   // current layouts only
//   };
//   struct TypeNetCivilite {                              // field by field
//     static constexpr bool cFixe = false;
//     static constexpr int32_t cTaille = 12;            // the least an article takes
//     ... static void Lire(IFormatter*, R&); static void Ecrire(IFormatter*, const R&);
//   };
//   using TNetCivilite_Base = TNetXiTavType<TypeCivilite, TypeNetCivilite>;
//   class TNetCivilite : public TNetCivilite_Base {
//     KVO_CLASS(TNetCivilite, TNetCivilite_Base)
//     IPtr<IErreur> DeserialiserArticle(const TypeNetCivilite&, TypeCivilite&, TypeNetCommande) override;
//     IPtr<IErreur> SerialiserArticle(const TypeCivilite&, TypeNetCivilite&, TypeNetCommande, uint32_t) override;
//   };
//
// A codec never reads past its field: a length beyond its slot is cut to the
// slot and an out-of-range one-byte ordinal becomes 0, each with an error of
// the article. The instantiator of a table picks its class from reader rows
// {product, version bound, class} tried top-down (ChoisirLecteur) and
// registers it (EnregistrerNetXiTav). Only the current class ever writes.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Type_ProduitVarnholt.h"
#include "core/objects/Version.h"
#include "core/persistence/NetXi.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"

namespace kvo {

class TBaseXiTav;

// A version bound as a Part writes it: "a.b.c" compares three numbers
// (unsigned) and ignores the fourth, "a.b.c.d" all four, "14" the first.
struct TypeBorneVersion {
  std::array<uint32_t, 4> Numeros{};
  int32_t Nombre = 0;
  constexpr TypeBorneVersion() = default;
  constexpr TypeBorneVersion(std::initializer_list<uint32_t> ANumeros) {
    for (uint32_t v : ANumeros)
      if (Nombre < 4) Numeros[size_t(Nombre++)] = v;
  }
  // AVersion is older than the bound, on the bound's numbers.
  bool PlusAncienne(const TypeVersion& AVersion) const {
    return TypeVersion::PlusAncienneQueTableau(AVersion, std::span<const uint32_t>(Numeros.data(), size_t(Nombre)));
  }
};

// Whether each stored article of a file of that product and version is
// preceded by its 4-byte marker: always for the school-administration
// product, from 16.0.0 for this product, 11.0.0 for the grade book, 8.0.2 for
// the university planner, never for another product.
bool MarqueursArticlesLus(TypeProduitVarnholt AProduit, const TypeVersion& AVersion);

// A reader row: the class reads files of that product older than the bound.
struct TypeLecteurNetXi {
  TypeProduitVarnholt Produit;
  TypeBorneVersion Borne;
  TNetXiClass Classe;
};
// The first row that holds, else ACourante (nil for a table that no longer exists).
TNetXiClass ChoisirLecteur(std::span<const TypeLecteurNetXi> ALecteurs, TNetXiClass ACourante,
                           TypeProduitVarnholt AProduit, const TypeVersion& AVersion);
TNetXiClass ChoisirLecteur(std::span<const TypeLecteurNetXi> ALecteurs, TNetXiClass ACourante, TNetBase* ANetBase);
// Registers the stored table of AClasse with the base: through AjouterNetXi
// with its old file's suffix when ASuffixe is given (tables that existed when
// a base was a set of files), else AjouterNetXiMF. Both land in the single
// file. Nil class: nothing, nil.
TNetXi* EnregistrerNetXiTav(TNetBase* ANetBase, TNetXiClass AClasse, TClass AClasseTableXi, const QString& ANomNetXi,
                            const QString& ASuffixe = QString());

// The service of AService from a base's proxy list, as the interface I:
// "Service non recensé %s" when none is registered (or no list), the
// interface-cast error when it does not support I.
template <class I>
IPtr<I> ProxyServiceTav(TListeProxiesServicesInvocables* AListe) {
  if (!AListe) throw Exception(Format(QStringLiteral("Service non recensé %s"), {GUIDToString(I::IID)}));
  IPtr<IInterface> s;
  AListe->GetService(I::IID, s);
  return As<I>(s);
}

// The codecs of the fields of stored records. Errors go to the article's
// error (AErreur, made on first use).
struct CodecNetTav {
  // Adds ATexte to the article's error.
  static void AjouterErreurChamp(IPtr<IErreur>& AErreur, const QString& ATexte);

  // wide(N): u16 length then N UTF-16LE units (2 + 2N bytes).
  static QString LireLarge(const uint8_t* AOctets, int32_t ACapacite, IPtr<IErreur>& AErreur, const char* AChamp);
  // Cut to N units, zeros after the length.
  static void EcrireLarge(uint8_t* AOctets, int32_t ACapacite, const QString& ATexte);
  // cnt8(N): a length byte then N Windows-1252 bytes (1 + N bytes).
  static QString LireCompte8(const uint8_t* AOctets, int32_t ACapacite, IPtr<IErreur>& AErreur, const char* AChamp);
  // A one-byte ordinal of E: beyond its last value, 0 and an error.
  template <class E>
  static E LireEnum8(uint8_t AOctet, IPtr<IErreur>& AErreur, const char* AChamp) {
    if (AOctet > uint8_t(EnumTraits<E>::High)) {
      ErreurOrdinal(AErreur, AChamp, AOctet);
      return E(0);
    }
    return E(AOctet);
  }
  // A one-byte set: bits beyond the last value are dropped with an error.
  static uint8_t LireEnsemble8(uint8_t AOctet, uint8_t AMasque, IPtr<IErreur>& AErreur, const char* AChamp);

  // Field by field, through the formatter: a read or write that fails
  // raises EExceptionLectureFichier / EExceptionEcritureFichier, bare.
  static void Lire(IFormatter* AFormatter, uint32_t& AValeur);
  static void Lire(IFormatter* AFormatter, QString& AValeur);
  static void Ecrire(IFormatter* AFormatter, uint32_t AValeur);
  static void Ecrire(IFormatter* AFormatter, const QString& AValeur);
  // By PrmWrite (4-byte ordinal, range-checked on reading: the formatter's
  // "Erreur de lecture du flux").
  template <class E>
  static void LireEnum(IFormatter* AFormatter, E& AValeur) {
    if (AFormatter->PrmRead(&AValeur, TypeInfo<E>()) < 0) throw EExceptionLectureFichier();
  }
  template <class E>
  static void EcrireEnum(IFormatter* AFormatter, E AValeur) {
    if (AFormatter->PrmWrite(&AValeur, TypeInfo<E>()) < 0) throw EExceptionEcritureFichier();
  }

 private:
  static void ErreurOrdinal(IPtr<IErreur>& AErreur, const char* AChamp, uint32_t AValeur);
};

// The tables the maker's products share: the article marker is expected by
// product and version of the file read.
class TNetXiCommunProduits : public TNetXiMonoFichier {
  KVO_CLASS(TNetXiCommunProduits, TNetXiMonoFichier)

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // For the reader of timetable files of version 13.
  IPtr<IErreur> FaireAvantLectureDonnee_PourKVO13();
  IPtr<IErreur> FaireApresLectureDonnee_PourKVO13();
  bool EstUnTrou_PourKVO13(const QByteArray& AArticle) const { return NetArticleEstTrou(AArticle); }

 protected:
  ~TNetXiCommunProduits() override = default;
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override;
};

class TNetXiTav : public TNetXiCommunProduits {
  KVO_CLASS(TNetXiTav, TNetXiCommunProduits)

 public:
  // EInvalidCast when ABaseXi is not a shared database object.
  TNetXiTav(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable);
  TBaseXiTav* BaseXiTav() const { return FBaseXiTAV; }

 protected:
  ~TNetXiTav() override = default;
  // The base file: the 8-byte header. Any other stream holds this table
  // alone (old one-file-per-table bases): its first record-sized block is
  // skipped and the count is (size - T) div T, fixed-size records only.
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;

  TBaseXiTav* FBaseXiTAV;  // not owned
};

// Packs a field-by-field record into the table's buffer (the commands carry
// it so) and back.
template <class R>
QByteArray EmpaqueterNet(const R& ANet) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  R::Ecrire(f.get(), ANet);
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}
template <class R>
void DepaqueterNet(const QByteArray& AOctets, R& ANet) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get(), false, true));
  R::Lire(f.get(), ANet);
}

// One stored record layout R of the in-memory record TX, below the family
// root TRacine (the shared tables' by default; the timetable tables give
// theirs, TNetXiKVO).
template <class TX, class R, class TRacine = TNetXiTav>
class TNetXiTavType : public TRacine {
  KVO_CLASS(TNetXiTavType, TRacine)

 public:
  using TTypeArticle = TX;
  using TTypeNet = R;
  using TRacine::TRacine;

  // Stored record to article; nil when nothing is to be reported.
  virtual IPtr<IErreur> DeserialiserArticle(const R& ANet, TX& AArticle, TypeNetCommande ACommande) {
    return nullptr;
  }
  // Article to stored record (ANet starts cleared); only current layouts.
  virtual IPtr<IErreur> SerialiserArticle(const TX& AArticle, R& ANet, TypeNetCommande ACommande, uint32_t ANumero) {
    return nullptr;
  }

  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                            TypeNetCommande ACommande) override {
    AErreur = nullptr;
    R net{};
    if constexpr (R::cFixe) {
      if (ANetArticle.size() != R::cTaille) throw EExceptionLectureFichier();
      R::Decoder(reinterpret_cast<const uint8_t*>(ANetArticle.constData()), net, AErreur);
    } else {
      DepaqueterNet(ANetArticle, net);
    }
    IPtr<IErreur> e = DeserialiserArticle(net, *static_cast<TX*>(AXiArticle), ACommande);
    if (e) {
      if (!AErreur)
        AErreur = e;
      else
        AErreur->Add(e.get());
    }
  }
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur, uint32_t ANumero,
                          bool) override {
    R net{};
    if constexpr (R::cFixe && !requires(uint8_t* AOctets) { R::Encoder(net, AOctets); }) {
      // An older layout is only read: the table is saved in the current one.
      ANetArticle.fill('\0', R::cTaille);
      AErreur = TErreur::Creer(Format(QStringLiteral("%s : format ancien en lecture seule"), {this->FNomDonnee}));
      return;
    }
    AErreur = SerialiserArticle(*static_cast<const TX*>(AXiArticle), net, TypeNetCommande::C, ANumero);
    if constexpr (R::cFixe) {
      ANetArticle.fill('\0', R::cTaille);
      if constexpr (requires(uint8_t* AOctets) { R::Encoder(net, AOctets); })
        R::Encoder(net, reinterpret_cast<uint8_t*>(ANetArticle.data()));
    } else {
      ANetArticle = EmpaqueterNet(net);
    }
  }
  void LireNetArticle_(IFormatter* AFormatter, QByteArray& ANetArticle) override {
    if constexpr (R::cFixe) {
      TRacine::LireNetArticle_(AFormatter, ANetArticle);
    } else {
      R net{};
      try {
        R::Lire(AFormatter, net);
      } catch (const EStreamError&) {
        throw EExceptionLectureFichier();
      }
      ANetArticle = EmpaqueterNet(net);
    }
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const QByteArray& ANetArticle) override {
    if constexpr (R::cFixe) {
      TRacine::EcrireNetArticle_(AFormatter, ANetArticle);
    } else {
      R net{};
      DepaqueterNet(ANetArticle, net);
      try {
        R::Ecrire(AFormatter, net);
      } catch (const EStreamError&) {
        throw EExceptionEcritureFichier();
      }
    }
  }

 protected:
  ~TNetXiTavType() override = default;
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override {
    TRacine::RemplirInfosArticle(AInfos);
    AInfos.TailleNetArticle = R::cTaille;
    AInfos.TailleNetArticlePersistanteFixe = R::cFixe;
    AInfos.NetArticleAvecFinalisation = !R::cFixe;
  }
};

}  // namespace kvo
