#pragma once
// The stored constraints between two subjects of a class
// ("CONTRAINTEMATIERECLASSE"): the current 22-byte record (ident, class
// (0: none), two subjects, kind 16, maximum of hours 17, kind of imposed
// succession 21), the 21 bytes of files before 16.0.0.0 (no succession
// kind) and the 24 bytes of files before 14.0.99.0 (the maximum of hours
// aligned at 20).
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_ContrainteMatiereClasse.h"

namespace kvo {

// The fields every layout holds.
struct TypeContenuContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeDemiJournee;
  uint32_t MaxHeures = 0;
};

struct TypeNetContrainteMatiereClasse : TypeContenuContrainteMatiereClasse {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 22;
  TypeGenreSuccessionImposee GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
  static void Decoder(const uint8_t* AOctets, TypeNetContrainteMatiereClasse& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetContrainteMatiereClasse& ANet, uint8_t* AOctets);
};

struct TypeNetContrainteMatiereClasseKVOAvant1600 : TypeContenuContrainteMatiereClasse {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 21;
  static void Decoder(const uint8_t* AOctets, TypeNetContrainteMatiereClasseKVOAvant1600& ANet,
                      IPtr<IErreur>& AErreur);
};

struct TypeNetContrainteMatiereClasseKVOAvant1500 : TypeContenuContrainteMatiereClasse {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 24;
  static void Decoder(const uint8_t* AOctets, TypeNetContrainteMatiereClasseKVOAvant1500& ANet,
                      IPtr<IErreur>& AErreur);
};

// The fields every layout holds, the references converted (class 0
// allowed, both subjects mandatory).
IPtr<IErreur> DeserialiserContrainteMatiereClasse(TNetXiKVO* ANetXi, const TypeContenuContrainteMatiereClasse& ANet,
                                                  TypeContrainteMatiereClasse& AArticle);

using TNetContrainteMatiereClasse_Base = TNetXiKVOType<TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasse>;

class TNetContrainteMatiereClasse : public TNetContrainteMatiereClasse_Base {
  KVO_CLASS(TNetContrainteMatiereClasse, TNetContrainteMatiereClasse_Base)

 public:
  using TNetContrainteMatiereClasse_Base::TNetContrainteMatiereClasse_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetContrainteMatiereClasse& ANet, TypeContrainteMatiereClasse& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeContrainteMatiereClasse& AArticle, TypeNetContrainteMatiereClasse& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetContrainteMatiereClasse() override = default;
};

// An older layout: the succession kind keeps its initial value.
template <class R>
class TNetContrainteMatiereClasseAncienne : public TNetXiKVOType<TypeContrainteMatiereClasse, R> {
  using Base = TNetXiKVOType<TypeContrainteMatiereClasse, R>;
  KVO_CLASS(TNetContrainteMatiereClasseAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeContrainteMatiereClasse& AArticle, TypeNetCommande) override {
    return DeserialiserContrainteMatiereClasse(this, ANet, AArticle);
  }

 protected:
  ~TNetContrainteMatiereClasseAncienne() override = default;
};

class TNetContrainteMatiereClasseKVOAvant1600
    : public TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1600> {
  KVO_CLASS(TNetContrainteMatiereClasseKVOAvant1600,
            TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1600>)

 public:
  using TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1600>::TNetContrainteMatiereClasseAncienne;

 protected:
  ~TNetContrainteMatiereClasseKVOAvant1600() override = default;
};

class TNetContrainteMatiereClasseKVOAvant1500
    : public TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1500> {
  KVO_CLASS(TNetContrainteMatiereClasseKVOAvant1500,
            TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1500>)

 public:
  using TNetContrainteMatiereClasseAncienne<TypeNetContrainteMatiereClasseKVOAvant1500>::TNetContrainteMatiereClasseAncienne;

 protected:
  ~TNetContrainteMatiereClasseKVOAvant1500() override = default;
};

struct TInstanciateurContrainteMatiereClasse {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
