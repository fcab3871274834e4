#pragma once
// The stored VUV divisions ("DIVISIONGEP", in the single file only): the
// current 66-byte record, the same layout in this product's files before
// 16.0.0.0 where the establishment is one of the older establishment table,
// and the 52-byte record before 14.0.99.0 (8-bit texts, padding included).
// The head teacher and the contract are optional references, the
// establishment of the base a mandatory one; an older establishment goes
// through the translator its reader left. A division without contract is
// read and written without error, except from files before 14.0.99.0 where
// every division had one.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_DivisionVUV.h"

namespace kvo {

// The 66 bytes of files before 16.0.0.0; at 58, the older establishment.
struct TypeNetDivisionGEPKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 66;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetEffectif = 38, OffsetPartie = 42,
                           OffsetIdentProfPrincipal = 43, OffsetTraite = 47, OffsetANFF = 48,
                           OffsetIdentEtablissement = 58, OffsetIdentContrat = 62;
  TypeDivisionVUV Champs{};  // the references left to the conversion
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentContrat = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetDivisionGEPKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

// The current layout: the same bytes, at 58 the establishment of the base.
struct TypeNetDivisionVUV : TypeNetDivisionGEPKVOAvant1600 {
  static void Encoder(const TypeNetDivisionVUV& ANet, uint8_t* AOctets);
};

struct TypeNetDivisionGEPKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 52;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, CapaciteNom = 19, OffsetEffectif = 24, OffsetPartie = 28,
                           OffsetIdentProfPrincipal = 32, OffsetTraite = 36, OffsetANFF = 37, CapaciteANFF = 6,
                           OffsetIdentEtablissement = 44, OffsetIdentContrat = 48;
  TypeDivisionVUV Champs{};
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentContrat = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetDivisionGEPKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

using TNetDivisionVUV_Base = TNetXiTavType<TypeDivisionVUV, TypeNetDivisionVUV>;

class TNetDivisionVUV : public TNetDivisionVUV_Base {
  KVO_CLASS(TNetDivisionVUV, TNetDivisionVUV_Base)

 public:
  using TNetDivisionVUV_Base::TNetDivisionVUV_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetDivisionVUV& ANet, TypeDivisionVUV& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeDivisionVUV& AArticle, TypeNetDivisionVUV& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetDivisionVUV() override = default;
};

// The older records: the fields copied, the head teacher optional, the
// establishment translated, the contract mandatory or not.
IPtr<IErreur> DeserialiserDivisionVUVAncienne(TNetXiTav* ANetXi, const TypeDivisionVUV& AChamps,
                                              uint32_t AIdentProfPrincipal, uint32_t AIdentEtablissement,
                                              uint32_t AIdentContrat, bool AContratObligatoire,
                                              TypeDivisionVUV& AArticle);

template <class R, bool AContratObligatoire>
class TNetDivisionVUVAncienne : public TNetXiTavType<TypeDivisionVUV, R> {
  using Base = TNetXiTavType<TypeDivisionVUV, R>;
  KVO_CLASS(TNetDivisionVUVAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeDivisionVUV& AArticle, TypeNetCommande) override {
    return DeserialiserDivisionVUVAncienne(this, ANet.Champs, ANet.IdentProfPrincipal, ANet.IdentEtablissement,
                                           ANet.IdentContrat, AContratObligatoire, AArticle);
  }

 protected:
  ~TNetDivisionVUVAncienne() override = default;
};

#define KVO_NET_DIVISION_VUV_ANCIENNE(Classe, Record, ContratObligatoire) \
  using Classe##_Base = TNetDivisionVUVAncienne<Record, ContratObligatoire>;  \
  class Classe : public Classe##_Base {                                   \
    KVO_CLASS(Classe, Classe##_Base)                                      \
                                                                          \
   public:                                                                \
    using Classe##_Base::Classe##_Base;                                   \
                                                                          \
   protected:                                                             \
    ~Classe() override = default;                                         \
  };
KVO_NET_DIVISION_VUV_ANCIENNE(TNetDivisionGEPKVOAvant1500, TypeNetDivisionGEPKVOAvant1500, true)
KVO_NET_DIVISION_VUV_ANCIENNE(TNetDivisionGEPKVOAvant1600, TypeNetDivisionGEPKVOAvant1600, false)
#undef KVO_NET_DIVISION_VUV_ANCIENNE

// Reads older files with the first row that holds; registers "DIVISIONGEP".
struct TInstanciateurDivisionVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
