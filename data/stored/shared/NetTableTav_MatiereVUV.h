#pragma once
// The stored nomenclature subjects of the VUV files ("MATIEREGEP", in the
// single file only): the current 172-byte record, the same layout in this
// product's files before 16.0.0.0 where the establishment is one of the
// older establishment table, and the 92-byte record before 14.0.99.0 (8-bit
// texts, one byte of padding). The establishment of the base is a mandatory
// reference; an older establishment goes through the translator its reader
// left.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_MatiereVUV.h"

namespace kvo {

// The 172 bytes of files before 16.0.0.0; at 168, the older establishment.
struct TypeNetMatiereGEPKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 172;
  static constexpr int32_t OffsetIdent = 0, OffsetMatricule = 4, OffsetCode = 18, OffsetLibelle = 32,
                           OffsetLibelleLong = 84, OffsetETP = 166, OffsetTraite = 167, OffsetIdentEtablissement = 168;
  TypeMatiereVUV Champs{};  // the establishment left to the conversion
  uint32_t IdentEtablissement = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereGEPKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

// The current layout: the same bytes, at 168 the establishment of the base.
struct TypeNetMatiereVUV : TypeNetMatiereGEPKVOAvant1600 {
  static void Encoder(const TypeNetMatiereVUV& ANet, uint8_t* AOctets);
};

struct TypeNetMatiereGEPKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 92;
  static constexpr int32_t OffsetIdent = 0, OffsetMatricule = 4, OffsetCode = 11, OffsetLibelle = 18,
                           OffsetLibelleLong = 44, OffsetETP = 85, OffsetTraite = 86, OffsetIdentEtablissement = 88;
  TypeMatiereVUV Champs{};
  uint32_t IdentEtablissement = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetMatiereGEPKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

using TNetMatiereVUV_Base = TNetXiTavType<TypeMatiereVUV, TypeNetMatiereVUV>;

class TNetMatiereVUV : public TNetMatiereVUV_Base {
  KVO_CLASS(TNetMatiereVUV, TNetMatiereVUV_Base)

 public:
  using TNetMatiereVUV_Base::TNetMatiereVUV_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereVUV& ANet, TypeMatiereVUV& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeMatiereVUV& AArticle, TypeNetMatiereVUV& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetMatiereVUV() override = default;
};

// The older records: the fields copied, the establishment translated.
IPtr<IErreur> DeserialiserMatiereVUVAncienne(TNetXiTav* ANetXi, const TypeMatiereVUV& AChamps,
                                             uint32_t AIdentEtablissement, TypeMatiereVUV& AArticle);

template <class R>
class TNetMatiereVUVAncienne : public TNetXiTavType<TypeMatiereVUV, R> {
  using Base = TNetXiTavType<TypeMatiereVUV, R>;
  KVO_CLASS(TNetMatiereVUVAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeMatiereVUV& AArticle, TypeNetCommande) override {
    return DeserialiserMatiereVUVAncienne(this, ANet.Champs, ANet.IdentEtablissement, AArticle);
  }

 protected:
  ~TNetMatiereVUVAncienne() override = default;
};

#define KVO_NET_MATIERE_VUV_ANCIENNE(Classe, Record)  \
  using Classe##_Base = TNetMatiereVUVAncienne<Record>; \
  class Classe : public Classe##_Base {               \
    KVO_CLASS(Classe, Classe##_Base)                  \
                                                      \
   public:                                            \
    using Classe##_Base::Classe##_Base;               \
                                                      \
   protected:                                         \
    ~Classe() override = default;                     \
  };
KVO_NET_MATIERE_VUV_ANCIENNE(TNetMatiereGEPKVOAvant1500, TypeNetMatiereGEPKVOAvant1500)
KVO_NET_MATIERE_VUV_ANCIENNE(TNetMatiereGEPKVOAvant1600, TypeNetMatiereGEPKVOAvant1600)
#undef KVO_NET_MATIERE_VUV_ANCIENNE

// Reads older files with the first row that holds; registers "MATIEREGEP".
struct TInstanciateurMatiereVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
