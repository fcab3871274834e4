#pragma once
// The stored alternations ("ALTERNANCE", in the single file): 26 raw bytes;
// files of this product before 14.0.99.0 hold 20 (a counted code and a 7-byte
// week set), before 15.0.99.0 25 (no origin). An old alternation's origin is
// recognised from its code (by the country of distribution) and numerator.
// The five yearly standard alternations are found or created after reading.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_Alternance.h"

namespace kvo {

namespace detail {
// The 8 bytes of a TypeDomaine as stored, and the 7 bytes of a week set as the domain of the same weeks.
inline TypeDomaine LireDomaine(const uint8_t* AOctets) { return TypeDomaine::DepuisMot(GetLE<uint64_t>(AOctets)); }
inline TypeDomaine LireSemaines7(const uint8_t* AOctets) {
  uint64_t m = 0;
  for (int i = 0; i < 7; ++i) m |= uint64_t(AOctets[i]) << (8 * i);
  return TypeDomaine::DepuisSemaines(m);
}
}  // namespace detail

// The choice of frequency places: bits 0 to 2.
inline constexpr uint8_t cMasqueChoixFrequence = 0x07;

struct TypeNetAlternance {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 26;
  static constexpr int32_t cOrigine = 4, cCode = 5, cNumerateur = 13, cChoix = 17, cDomaine = 18;
  uint32_t Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation{};
  QString Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternance& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetAlternance& ANet, uint8_t* AOctets);
};
static_assert(TypeNetAlternance::cDomaine + 8 == TypeNetAlternance::cTaille);

struct TypeNetAlternanceKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 20;
  static constexpr int32_t cCode = 4, cNumerateur = 8, cChoix = 12, cSemaines = 13;
  uint32_t Ident = 0;
  QString Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternanceKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetAlternanceKVOAvant1500::cSemaines + 7 == TypeNetAlternanceKVOAvant1500::cTaille);

struct TypeNetAlternanceKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 25;
  static constexpr int32_t cCode = 4, cNumerateur = 12, cChoix = 16, cDomaine = 17;
  uint32_t Ident = 0;
  QString Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternanceKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetAlternanceKVOAvant1600::cDomaine + 8 == TypeNetAlternanceKVOAvant1600::cTaille);

// The origin of an old alternation from its code and numerator.
TypeOrigineCreationAlternance OrigineAlternanceAncienne(const QString& ACode, uint32_t ANumerateur);

using TNetAlternance_Base = TNetXiTavType<TypeAlternance, TypeNetAlternance>;
class TNetAlternance : public TNetAlternance_Base {
  KVO_CLASS(TNetAlternance, TNetAlternance_Base)

 public:
  using TNetAlternance_Base::TNetAlternance_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetAlternance& ANet, TypeAlternance& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeAlternance& AArticle, TypeNetAlternance& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetAlternance() override = default;
};

template <class R>
class TNetAlternanceAncienne : public TNetXiTavType<TypeAlternance, R> {
  using Base = TNetXiTavType<TypeAlternance, R>;
  KVO_CLASS(TNetAlternanceAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeAlternance& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Numerateur = ANet.Numerateur;
    AArticle.ChoixFrequence = ANet.ChoixFrequence;
    AArticle.DomaineAlternance = ANet.DomaineAlternance;
    AArticle.OrigineCreation = OrigineAlternanceAncienne(ANet.Code, ANet.Numerateur);
    return nullptr;
  }

 protected:
  ~TNetAlternanceAncienne() override = default;
};

#define KVO_NET_ALTERNANCE_ANCIENNE(Nom)                             \
  using Nom##_Base = TNetAlternanceAncienne<Type##Nom>;             \
  class T##Nom : public Nom##_Base {                                \
    KVO_CLASS(T##Nom, Nom##_Base)                                    \
                                                                    \
   public:                                                          \
    using Nom##_Base::Nom##_Base;                                   \
                                                                    \
   protected:                                                       \
    ~T##Nom() override = default;                                   \
  };
KVO_NET_ALTERNANCE_ANCIENNE(NetAlternanceKVOAvant1500)
KVO_NET_ALTERNANCE_ANCIENNE(NetAlternanceKVOAvant1600)
#undef KVO_NET_ALTERNANCE_ANCIENNE

struct TInstanciateurAlternance {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The five yearly standard alternations, created through the service when missing.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxAlternance() override = default;
};

}  // namespace kvo
