#pragma once
// The stored answers of the form enumerations ("INTERNETLISTEREPONSE", old
// file ".ILR"): the current 74-byte record and the 44-byte record of
// grade-book files before 11.0.0.0 (an 8-bit text). The enumeration is a
// mandatory reference. A deletion command copies nothing either way.
#include <QString>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_InternetListeReponse.h"

namespace kvo {

template <int32_t ATaille, bool ALarge>
struct TypeNetInternetListeReponseDisposition {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t OffsetIdent = 0, OffsetIdentEnumere = 4, OffsetRangAffiche = 8, OffsetTexte = 12,
                           CapaciteTexte = 30;
  static_assert(OffsetTexte + (ALarge ? 2 + 2 * CapaciteTexte : 1 + CapaciteTexte + 1) == ATaille);
  uint32_t Ident = 0;
  uint32_t IdentEnumere = 0;
  uint32_t RangAffiche = 0;
  QString Texte;
  static void Decoder(const uint8_t* AOctets, TypeNetInternetListeReponseDisposition& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
    ANet.IdentEnumere = GetLE<uint32_t>(AOctets + OffsetIdentEnumere);
    ANet.RangAffiche = GetLE<uint32_t>(AOctets + OffsetRangAffiche);
    ANet.Texte = ALarge ? CodecNetTav::LireLarge(AOctets + OffsetTexte, CapaciteTexte, AErreur, "Texte")
                        : CodecNetTav::LireCompte8(AOctets + OffsetTexte, CapaciteTexte, AErreur, "Texte");
  }
};
using TypeNetInternetListeReponseQRNAvant11_0_0 = TypeNetInternetListeReponseDisposition<44, false>;
struct TypeNetInternetListeReponse : TypeNetInternetListeReponseDisposition<74, true> {
  static void Decoder(const uint8_t* AOctets, TypeNetInternetListeReponse& ANet, IPtr<IErreur>& AErreur) {
    TypeNetInternetListeReponseDisposition::Decoder(AOctets, ANet, AErreur);
  }
  static void Encoder(const TypeNetInternetListeReponse& ANet, uint8_t* AOctets) {
    PutLE<uint32_t>(AOctets + OffsetIdent, ANet.Ident);
    PutLE<uint32_t>(AOctets + OffsetIdentEnumere, ANet.IdentEnumere);
    PutLE<uint32_t>(AOctets + OffsetRangAffiche, ANet.RangAffiche);
    CodecNetTav::EcrireLarge(AOctets + OffsetTexte, CapaciteTexte, ANet.Texte);
  }
};

// The enumeration's ident to its number (mandatory: 0 or an unknown ident
// gives 0 and the article's warning), and back.
uint32_t NumeroEnumereDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdent, IPtr<IErreur>& AErreur);
uint32_t IdentEnumereDepuisNumero(TBaseXiTav* ABaseXiTav, uint32_t ANumero, IPtr<IErreur>& AErreur);

template <class R>
class TNetInternetListeReponseLue : public TNetXiTavType<TypeInternetListeReponse, R> {
  using Base = TNetXiTavType<TypeInternetListeReponse, R>;
  KVO_CLASS(TNetInternetListeReponseLue, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeInternetListeReponse& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    IPtr<IErreur> erreur;
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEnumere = NumeroEnumereDepuisIdent(this->BaseXiTav(), ANet.IdentEnumere, erreur);
    AArticle.RangAffiche = ANet.RangAffiche;
    AArticle.Texte = ANet.Texte;
    return erreur;
  }

 protected:
  ~TNetInternetListeReponseLue() override = default;
};

using TNetInternetListeReponse_Base = TNetInternetListeReponseLue<TypeNetInternetListeReponse>;
class TNetInternetListeReponse : public TNetInternetListeReponse_Base {
  KVO_CLASS(TNetInternetListeReponse, TNetInternetListeReponse_Base)

 public:
  using TNetInternetListeReponse_Base::TNetInternetListeReponse_Base;
  IPtr<IErreur> SerialiserArticle(const TypeInternetListeReponse& AArticle, TypeNetInternetListeReponse& ANet,
                                  TypeNetCommande ACommande, uint32_t) override;

 protected:
  ~TNetInternetListeReponse() override = default;
};

using TNetInternetListeReponseQRNAvant11_0_0_Base = TNetInternetListeReponseLue<TypeNetInternetListeReponseQRNAvant11_0_0>;
class TNetInternetListeReponseQRNAvant11_0_0 : public TNetInternetListeReponseQRNAvant11_0_0_Base {
  KVO_CLASS(TNetInternetListeReponseQRNAvant11_0_0, TNetInternetListeReponseQRNAvant11_0_0_Base)

 public:
  using TNetInternetListeReponseQRNAvant11_0_0_Base::TNetInternetListeReponseQRNAvant11_0_0_Base;

 protected:
  ~TNetInternetListeReponseQRNAvant11_0_0() override = default;
};

struct TInstanciateurInternetListeReponse {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
