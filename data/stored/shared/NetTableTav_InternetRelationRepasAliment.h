#pragma once
// The stored foods of each meal ("INTERNETRELATIONREPASALIMENT", old file
// ".IRA"): a 12-byte record, the same in grade-book files before 11.0.0.0,
// whose meal and food are mandatory references. A deletion command copies
// nothing either way.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_InternetRelationRepasAliment.h"

namespace kvo {

struct TypeNetInternetRelationRepasAlimentQRNAvant11_0_0 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 12;
  static constexpr int32_t OffsetIdent = 0, OffsetIdentInternetRepas = 4, OffsetIdentInternetAliment = 8;
  uint32_t Ident = 0;
  uint32_t IdentInternetRepas = 0;
  uint32_t IdentInternetAliment = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetInternetRelationRepasAlimentQRNAvant11_0_0& ANet,
                      IPtr<IErreur>&) {
    ANet.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
    ANet.IdentInternetRepas = GetLE<uint32_t>(AOctets + OffsetIdentInternetRepas);
    ANet.IdentInternetAliment = GetLE<uint32_t>(AOctets + OffsetIdentInternetAliment);
  }
};
struct TypeNetInternetRelationRepasAliment : TypeNetInternetRelationRepasAlimentQRNAvant11_0_0 {
  static void Decoder(const uint8_t* AOctets, TypeNetInternetRelationRepasAliment& ANet, IPtr<IErreur>& AErreur) {
    TypeNetInternetRelationRepasAlimentQRNAvant11_0_0::Decoder(AOctets, ANet, AErreur);
  }
  static void Encoder(const TypeNetInternetRelationRepasAliment& ANet, uint8_t* AOctets) {
    PutLE<uint32_t>(AOctets + OffsetIdent, ANet.Ident);
    PutLE<uint32_t>(AOctets + OffsetIdentInternetRepas, ANet.IdentInternetRepas);
    PutLE<uint32_t>(AOctets + OffsetIdentInternetAliment, ANet.IdentInternetAliment);
  }
};

// The meal's and the food's idents to their numbers, both mandatory (0 or
// an unknown ident gives 0 and the article's warning), and back.
void NumerosRelationRepasAlimentDepuisIdents(TBaseXiTav* ABaseXiTav,
                                             const TypeNetInternetRelationRepasAlimentQRNAvant11_0_0& ANet,
                                             TypeInternetRelationRepasAliment& AArticle, IPtr<IErreur>& AErreur);
void IdentsRelationRepasAlimentDepuisNumeros(TBaseXiTav* ABaseXiTav, const TypeInternetRelationRepasAliment& AArticle,
                                             TypeNetInternetRelationRepasAlimentQRNAvant11_0_0& ANet,
                                             IPtr<IErreur>& AErreur);

template <class R>
class TNetInternetRelationRepasAlimentLue : public TNetXiTavType<TypeInternetRelationRepasAliment, R> {
  using Base = TNetXiTavType<TypeInternetRelationRepasAliment, R>;
  KVO_CLASS(TNetInternetRelationRepasAlimentLue, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeInternetRelationRepasAliment& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    IPtr<IErreur> erreur;
    AArticle.Ident = ANet.Ident;
    NumerosRelationRepasAlimentDepuisIdents(this->BaseXiTav(), ANet, AArticle, erreur);
    return erreur;
  }

 protected:
  ~TNetInternetRelationRepasAlimentLue() override = default;
};

using TNetInternetRelationRepasAliment_Base = TNetInternetRelationRepasAlimentLue<TypeNetInternetRelationRepasAliment>;
class TNetInternetRelationRepasAliment : public TNetInternetRelationRepasAliment_Base {
  KVO_CLASS(TNetInternetRelationRepasAliment, TNetInternetRelationRepasAliment_Base)

 public:
  using TNetInternetRelationRepasAliment_Base::TNetInternetRelationRepasAliment_Base;
  IPtr<IErreur> SerialiserArticle(const TypeInternetRelationRepasAliment& AArticle,
                                  TypeNetInternetRelationRepasAliment& ANet, TypeNetCommande ACommande,
                                  uint32_t) override;

 protected:
  ~TNetInternetRelationRepasAliment() override = default;
};

using TNetInternetRelationRepasAlimentQRNAvant11_0_0_Base =
    TNetInternetRelationRepasAlimentLue<TypeNetInternetRelationRepasAlimentQRNAvant11_0_0>;
class TNetInternetRelationRepasAlimentQRNAvant11_0_0 : public TNetInternetRelationRepasAlimentQRNAvant11_0_0_Base {
  KVO_CLASS(TNetInternetRelationRepasAlimentQRNAvant11_0_0, TNetInternetRelationRepasAlimentQRNAvant11_0_0_Base)

 public:
  using TNetInternetRelationRepasAlimentQRNAvant11_0_0_Base::TNetInternetRelationRepasAlimentQRNAvant11_0_0_Base;

 protected:
  ~TNetInternetRelationRepasAlimentQRNAvant11_0_0() override = default;
};

struct TInstanciateurInternetRelationRepasAliment {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
