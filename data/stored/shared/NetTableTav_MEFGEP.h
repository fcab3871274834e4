#pragma once
// The stored training modules of the VUV files ("MEFGEP", in the single
// file only): the current 158-byte record, whose statistical code is an
// optional reference to MEFSTAT4VUV; the 164-byte record of this product's
// files before 15.0.99.0 and the 92-byte one before 14.0.99.0 (8-bit texts,
// padding included), both naming the statistical code by its text, looked up
// in MEFSTAT4VUV (read before it in the file).
#include <QString>
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_MEFGEP.h"

namespace kvo {

// The fields every layout holds; NumeroMEFStat4 is left to the conversion.
struct TypeNetMEFGEPChamps {
  static constexpr bool cFixe = true;
  TypeMEFGEP Champs{};
};

struct TypeNetMEFGEP : TypeNetMEFGEPChamps {
  static constexpr int32_t cTaille = 158;
  static constexpr int32_t OffsetIdentMEFStat4 = 154;
  uint32_t IdentMEFStat4 = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetMEFGEP& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetMEFGEP& ANet, uint8_t* AOctets);
};

struct TypeNetMEFGEPAvant1600 : TypeNetMEFGEPChamps {
  static constexpr int32_t cTaille = 164;
  static constexpr int32_t OffsetCodeMEFStat4 = 154;
  QString CodeMEFStat4;
  static void Decoder(const uint8_t* AOctets, TypeNetMEFGEPAvant1600& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetMEFGEPKVOAvant1500 : TypeNetMEFGEPChamps {
  static constexpr int32_t cTaille = 92;
  static constexpr int32_t OffsetMatricule = 4, OffsetCode = 16, OffsetCode2 = 23, OffsetLibelle = 29,
                           OffsetLibelleLong = 36, OffsetEffectif = 80, OffsetCodeMEFStat4 = 84;
  QString CodeMEFStat4;
  static void Decoder(const uint8_t* AOctets, TypeNetMEFGEPKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

using TNetMEFGEP_Base = TNetXiTavType<TypeMEFGEP, TypeNetMEFGEP>;

class TNetMEFGEP : public TNetMEFGEP_Base {
  KVO_CLASS(TNetMEFGEP, TNetMEFGEP_Base)

 public:
  using TNetMEFGEP_Base::TNetMEFGEP_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetMEFGEP& ANet, TypeMEFGEP& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeMEFGEP& AArticle, TypeNetMEFGEP& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetMEFGEP() override = default;
};

// The statistical code of an older module is its text: the article of that
// code, none for an empty text, none and "Code MEF Stat4 Inexistant" for a
// code the table does not hold (the module is read all the same).
uint32_t NumeroMEFStat4DeCode(TNetXi* ANetXi, TBaseXiTav* ABaseXiTav, const QString& ACode, IPtr<IErreur>& AErreur);

template <class R>
class TNetMEFGEPAncien : public TNetXiTavType<TypeMEFGEP, R> {
  using Base = TNetXiTavType<TypeMEFGEP, R>;
  KVO_CLASS(TNetMEFGEPAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeMEFGEP& AArticle, TypeNetCommande) override {
    IPtr<IErreur> erreur;
    AArticle = ANet.Champs;
    AArticle.NumeroMEFStat4 = NumeroMEFStat4DeCode(this, this->BaseXiTav(), ANet.CodeMEFStat4, erreur);
    return erreur;
  }

 protected:
  ~TNetMEFGEPAncien() override = default;
};

#define KVO_NET_MEFGEP_ANCIEN(Classe, Record)         \
  using Classe##_Base = TNetMEFGEPAncien<Record>;     \
  class Classe : public Classe##_Base {               \
    KVO_CLASS(Classe, Classe##_Base)                  \
                                                      \
   public:                                            \
    using Classe##_Base::Classe##_Base;               \
                                                      \
   protected:                                         \
    ~Classe() override = default;                     \
  };
KVO_NET_MEFGEP_ANCIEN(TNetMEFGEPKVOAvant1500, TypeNetMEFGEPKVOAvant1500)
KVO_NET_MEFGEP_ANCIEN(TNetMEFGEPKVOAvant1600, TypeNetMEFGEPAvant1600)
#undef KVO_NET_MEFGEP_ANCIEN

// Reads older files with the first row that holds; registers "MEFGEP".
struct TInstanciateurMEFGEP {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
