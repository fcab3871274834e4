#pragma once
// The stored VUV groups ("GROUPEGEP", in the single file only): the current
// 61-byte record, the same layout in this product's files before 16.0.0.0
// where the establishment is one of the older establishment table, and the
// 44-byte record before 14.0.99.0 (8-bit texts, padding included). The
// establishment of the base and the contract are mandatory references, save
// in files before 14.0.99.0 where a group could have no contract; an older
// establishment goes through the translator its reader left.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_GroupeVUV.h"

namespace kvo {

// The 61 bytes of files before 16.0.0.0; at 53, the older establishment.
struct TypeNetGroupeGEPKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 61;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetEffectif = 38, OffsetTraite = 42, OffsetANFF = 43,
                           OffsetIdentEtablissement = 53, OffsetIdentContrat = 57;
  TypeGroupeVUV Champs{};  // the references left to the conversion
  uint32_t IdentEtablissement = 0;
  uint32_t IdentContrat = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetGroupeGEPKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

// The current layout: the same bytes, at 53 the establishment of the base.
struct TypeNetGroupeVUV : TypeNetGroupeGEPKVOAvant1600 {
  static void Encoder(const TypeNetGroupeVUV& ANet, uint8_t* AOctets);
};

struct TypeNetGroupeGEPKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 44;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetEffectif = 24, OffsetTraite = 28, OffsetANFF = 29,
                           OffsetIdentEtablissement = 36, OffsetIdentContrat = 40;
  TypeGroupeVUV Champs{};
  uint32_t IdentEtablissement = 0;
  uint32_t IdentContrat = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetGroupeGEPKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

using TNetGroupeVUV_Base = TNetXiTavType<TypeGroupeVUV, TypeNetGroupeVUV>;

class TNetGroupeVUV : public TNetGroupeVUV_Base {
  KVO_CLASS(TNetGroupeVUV, TNetGroupeVUV_Base)

 public:
  using TNetGroupeVUV_Base::TNetGroupeVUV_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetGroupeVUV& ANet, TypeGroupeVUV& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeGroupeVUV& AArticle, TypeNetGroupeVUV& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetGroupeVUV() override = default;
};

// The older records: the fields copied, the establishment translated, the
// contract mandatory or not.
IPtr<IErreur> DeserialiserGroupeVUVAncien(TNetXiTav* ANetXi, const TypeGroupeVUV& AChamps, uint32_t AIdentEtablissement,
                                          uint32_t AIdentContrat, bool AContratObligatoire, TypeGroupeVUV& AArticle);

template <class R, bool AContratObligatoire>
class TNetGroupeVUVAncien : public TNetXiTavType<TypeGroupeVUV, R> {
  using Base = TNetXiTavType<TypeGroupeVUV, R>;
  KVO_CLASS(TNetGroupeVUVAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeGroupeVUV& AArticle, TypeNetCommande) override {
    return DeserialiserGroupeVUVAncien(this, ANet.Champs, ANet.IdentEtablissement, ANet.IdentContrat,
                                       AContratObligatoire, AArticle);
  }

 protected:
  ~TNetGroupeVUVAncien() override = default;
};

#define KVO_NET_GROUPE_VUV_ANCIEN(Classe, Record, ContratObligatoire)  \
  using Classe##_Base = TNetGroupeVUVAncien<Record, ContratObligatoire>; \
  class Classe : public Classe##_Base {                                \
    KVO_CLASS(Classe, Classe##_Base)                                   \
                                                                       \
   public:                                                             \
    using Classe##_Base::Classe##_Base;                                \
                                                                       \
   protected:                                                          \
    ~Classe() override = default;                                      \
  };
KVO_NET_GROUPE_VUV_ANCIEN(TNetGroupeGEPKVOAvant1500, TypeNetGroupeGEPKVOAvant1500, false)
KVO_NET_GROUPE_VUV_ANCIEN(TNetGroupeGEPKVOAvant1600, TypeNetGroupeGEPKVOAvant1600, true)
#undef KVO_NET_GROUPE_VUV_ANCIEN

// Reads older files with the first row that holds; registers "GROUPEGEP".
struct TInstanciateurGroupeVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
