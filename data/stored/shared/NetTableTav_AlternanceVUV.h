#pragma once
// The stored national alternations ("ALTERNANCEGEP", in the single file):
// 124 raw bytes; files of this product before 16.0.0.0 add a "processed"
// byte (dropped), before 14.0.99.0 hold counted strings (68 bytes).
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_AlternanceVUV.h"

namespace kvo {

struct TypeNetAlternanceVUV {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 124;
  static constexpr int32_t cCode = 4, cNumerateur = 12, cCodeOfficiel = 16, cLibelleCourt = 20, cLibelleLong = 42;
  uint32_t Ident = 0;
  QString Code;
  uint32_t Numerateur = 0;
  QString CodeOfficiel;
  QString LibelleCourt;
  QString LibelleLong;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternanceVUV& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetAlternanceVUV& ANet, uint8_t* AOctets);
};
static_assert(TypeNetAlternanceVUV::cLibelleLong + 2 + 2 * 40 == TypeNetAlternanceVUV::cTaille);

// The 124 bytes, then the processed flag.
struct TypeNetAlternanceGEPKVOAvant1600 : TypeNetAlternanceVUV {
  static constexpr int32_t cTaille = 125;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternanceGEPKVOAvant1600& ANet, IPtr<IErreur>& AErreur) {
    TypeNetAlternanceVUV::Decoder(AOctets, ANet, AErreur);
  }
};

struct TypeNetAlternanceGEPKVOAvant1500 : TypeNetAlternanceVUV {
  static constexpr int32_t cTaille = 68;
  static constexpr int32_t cCode = 4, cNumerateur = 8, cCodeOfficiel = 12, cLibelleCourt = 14, cLibelleLong = 25,
                           cTraite = 66;
  static void Decoder(const uint8_t* AOctets, TypeNetAlternanceGEPKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetAlternanceGEPKVOAvant1500::cLibelleLong + 41 == TypeNetAlternanceGEPKVOAvant1500::cTraite);

// Every layout: each field copied, the texts cut to their capacity.
template <class R>
class TNetAlternanceVUV_Base : public TNetXiTavType<TypeAlternanceVUV, R> {
  using Base = TNetXiTavType<TypeAlternanceVUV, R>;
  KVO_CLASS(TNetAlternanceVUV_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeAlternanceVUV& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Numerateur = ANet.Numerateur;
    AArticle.CodeOfficiel = ANet.CodeOfficiel;
    AArticle.LibelleCourt = ANet.LibelleCourt;
    AArticle.LibelleLong = ANet.LibelleLong;
    return nullptr;
  }

 protected:
  ~TNetAlternanceVUV_Base() override = default;
};

using TNetAlternanceVUV_Courant = TNetAlternanceVUV_Base<TypeNetAlternanceVUV>;
class TNetAlternanceVUV : public TNetAlternanceVUV_Courant {
  KVO_CLASS(TNetAlternanceVUV, TNetAlternanceVUV_Courant)

 public:
  using TNetAlternanceVUV_Courant::TNetAlternanceVUV_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeAlternanceVUV& AArticle, TypeNetAlternanceVUV& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetAlternanceVUV() override = default;
};

#define KVO_NET_ALTERNANCEGEP_ANCIENNE(Nom)                          \
  using Nom##_Base = TNetAlternanceVUV_Base<Type##Nom>;             \
  class T##Nom : public Nom##_Base {                                \
    KVO_CLASS(T##Nom, Nom##_Base)                                    \
                                                                    \
   public:                                                          \
    using Nom##_Base::Nom##_Base;                                   \
                                                                    \
   protected:                                                       \
    ~T##Nom() override = default;                                   \
  };
KVO_NET_ALTERNANCEGEP_ANCIENNE(NetAlternanceGEPKVOAvant1600)
KVO_NET_ALTERNANCEGEP_ANCIENNE(NetAlternanceGEPKVOAvant1500)
#undef KVO_NET_ALTERNANCEGEP_ANCIENNE

struct TInstanciateurAlternanceVUV {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
