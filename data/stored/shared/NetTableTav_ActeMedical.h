#pragma once
// The stored medical acts ("ACTEMEDICAL", old file ".ACM", in files from
// 10.0.0.0): 86 raw bytes, ident and a 40-character label; grade-book files
// before 11.0.0 hold the label as a 43-byte counted string, cut to 40.
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ActeMedical.h"

namespace kvo {

struct TypeNetActeMedical {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 86;
  static constexpr int32_t cOffsetLibelle = 4;
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetActeMedical& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Libelle = CodecNetTav::LireLarge(AOctets + cOffsetLibelle, 40, AErreur, "Libelle");
  }
  static void Encoder(const TypeNetActeMedical& ANet, uint8_t* AOctets) {
    PutLE<uint32_t>(AOctets, ANet.Ident);
    CodecNetTav::EcrireLarge(AOctets + cOffsetLibelle, 40, ANet.Libelle);
  }
};
static_assert(TypeNetActeMedical::cOffsetLibelle + 2 + 2 * 40 == TypeNetActeMedical::cTaille);

struct TypeNetActeMedicalQRNAvant11_0_0 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 48;
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetActeMedicalQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Libelle = CodecNetTav::LireCompte8(AOctets + 4, 43, AErreur, "Libelle");
  }
};
static_assert(4 + 1 + 43 == TypeNetActeMedicalQRNAvant11_0_0::cTaille);

// Both layouts: ident copied, label cut to 40 characters.
template <class R>
class TNetActeMedical_Base : public TNetXiTavType<TypeActeMedical, R> {
  using Base = TNetXiTavType<TypeActeMedical, R>;
  KVO_CLASS(TNetActeMedical_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeActeMedical& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    return nullptr;
  }

 protected:
  ~TNetActeMedical_Base() override = default;
};

using TNetActeMedical_Courant = TNetActeMedical_Base<TypeNetActeMedical>;
class TNetActeMedical : public TNetActeMedical_Courant {
  KVO_CLASS(TNetActeMedical, TNetActeMedical_Courant)

 public:
  using TNetActeMedical_Courant::TNetActeMedical_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeActeMedical& AArticle, TypeNetActeMedical& ANet, TypeNetCommande,
                                  uint32_t) override {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    return nullptr;
  }

 protected:
  ~TNetActeMedical() override = default;
};

using TNetActeMedicalQRNAvant11_0_0_Base = TNetActeMedical_Base<TypeNetActeMedicalQRNAvant11_0_0>;
class TNetActeMedicalQRNAvant11_0_0 : public TNetActeMedicalQRNAvant11_0_0_Base {
  KVO_CLASS(TNetActeMedicalQRNAvant11_0_0, TNetActeMedicalQRNAvant11_0_0_Base)

 public:
  using TNetActeMedicalQRNAvant11_0_0_Base::TNetActeMedicalQRNAvant11_0_0_Base;

 protected:
  ~TNetActeMedicalQRNAvant11_0_0() override = default;
};

struct TInstanciateurActeMedical {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
