#pragma once
// The stored substitute courses ("RELATIONCOURSSUBSTITUT"): a 20-byte
// record (ident, normal course, substitute course, weeks); before version
// 15 the weeks are a 7-byte set followed by one byte of padding. A
// replayed deletion converts nothing.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_RelationCours.h"

namespace kvo {

struct TypeNetRelationCoursSubstitut {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  uint32_t IdentCoursNormal = 0;
  uint32_t IdentCoursSubstitut = 0;
  TypeDomaine Domaine;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursSubstitut& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetRelationCoursSubstitut& ANet, uint8_t* AOctets);
};

struct TypeNetRelationCoursSubstitutKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  uint32_t IdentCoursNormal = 0;
  uint32_t IdentCoursSubstitut = 0;
  TypeDomaine Domaine;  // from the 7-byte set, FEmpty 0
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursSubstitutKVOAvant1500& ANet,
                      IPtr<IErreur>& AErreur);
};

template <class R>
class TNetRelationCoursSubstitut_Base : public TNetXiKVOType<TypeRelationCoursSubstitut, R> {
  using Base = TNetXiKVOType<TypeRelationCoursSubstitut, R>;
  KVO_CLASS(TNetRelationCoursSubstitut_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeRelationCoursSubstitut& AArticle,
                                    TypeNetCommande ACommande) override;

 protected:
  ~TNetRelationCoursSubstitut_Base() override = default;
};
extern template class TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitut>;
extern template class TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitutKVOAvant1500>;

class TNetRelationCoursSubstitut : public TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitut> {
  KVO_CLASS(TNetRelationCoursSubstitut, TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitut>)

 public:
  using TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitut>::TNetRelationCoursSubstitut_Base;
  IPtr<IErreur> SerialiserArticle(const TypeRelationCoursSubstitut& AArticle, TypeNetRelationCoursSubstitut& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetRelationCoursSubstitut() override = default;
};

class TNetRelationCoursSubstitutKVOAvant1500
    : public TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitutKVOAvant1500> {
  KVO_CLASS(TNetRelationCoursSubstitutKVOAvant1500,
            TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitutKVOAvant1500>)

 public:
  using TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitutKVOAvant1500>::TNetRelationCoursSubstitut_Base;

 protected:
  ~TNetRelationCoursSubstitutKVOAvant1500() override = default;
};

// "RELATIONCOURSSUBSTITUT": before 14.0.99.0 the older class, else the current one.
struct TInstanciateurRelationCoursSubstitut {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
