#pragma once
// The stored professional domains ("DOMAINEPROFESSIONNEL", old file ".DOP",
// in files from 10.0.0.0): 96 raw bytes, ident and a 45-character label;
// grade-book files before 11.0.0 hold 52 (a counted label of up to 47
// Windows-1252 characters, cut to 45).
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_DomaineProfessionnel.h"

namespace kvo {

struct TypeNetDomaineProfessionnel {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 96;
  static constexpr int32_t cLibelle = 4;
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetDomaineProfessionnel& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Libelle = CodecNetTav::LireLarge(AOctets + cLibelle, 45, AErreur, "Libelle");
  }
  static void Encoder(const TypeNetDomaineProfessionnel& ANet, uint8_t* AOctets) {
    PutLE<uint32_t>(AOctets, ANet.Ident);
    CodecNetTav::EcrireLarge(AOctets + cLibelle, 45, ANet.Libelle);
  }
};
static_assert(TypeNetDomaineProfessionnel::cLibelle + 2 + 2 * 45 == TypeNetDomaineProfessionnel::cTaille);

struct TypeNetDomaineProfessionnelQRNAvant11_0_0 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 52;
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetDomaineProfessionnelQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Libelle = CodecNetTav::LireCompte8(AOctets + 4, 47, AErreur, "Libelle");
  }
};

// Both layouts: ident copied, label cut to 45 characters.
template <class R>
class TNetDomaineProfessionnel_Base : public TNetXiTavType<TypeDomaineProfessionnel, R> {
  using Base = TNetXiTavType<TypeDomaineProfessionnel, R>;
  KVO_CLASS(TNetDomaineProfessionnel_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeDomaineProfessionnel& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    return nullptr;
  }

 protected:
  ~TNetDomaineProfessionnel_Base() override = default;
};

using TNetDomaineProfessionnel_Courant = TNetDomaineProfessionnel_Base<TypeNetDomaineProfessionnel>;
class TNetDomaineProfessionnel : public TNetDomaineProfessionnel_Courant {
  KVO_CLASS(TNetDomaineProfessionnel, TNetDomaineProfessionnel_Courant)

 public:
  using TNetDomaineProfessionnel_Courant::TNetDomaineProfessionnel_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeDomaineProfessionnel& AArticle, TypeNetDomaineProfessionnel& ANet,
                                  TypeNetCommande, uint32_t) override {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    return nullptr;
  }

 protected:
  ~TNetDomaineProfessionnel() override = default;
};

using TNetDomaineProfessionnelQRNAvant11_0_0_Base =
    TNetDomaineProfessionnel_Base<TypeNetDomaineProfessionnelQRNAvant11_0_0>;
class TNetDomaineProfessionnelQRNAvant11_0_0 : public TNetDomaineProfessionnelQRNAvant11_0_0_Base {
  KVO_CLASS(TNetDomaineProfessionnelQRNAvant11_0_0, TNetDomaineProfessionnelQRNAvant11_0_0_Base)

 public:
  using TNetDomaineProfessionnelQRNAvant11_0_0_Base::TNetDomaineProfessionnelQRNAvant11_0_0_Base;

 protected:
  ~TNetDomaineProfessionnelQRNAvant11_0_0() override = default;
};

struct TInstanciateurDomaineProfessionnel {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
