#pragma once
// The stored labels of courses by week ("RELATIONCOURSETIQUETTE"): a
// 16-byte record (ident, course, label, week number), the same bytes in
// every version.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_RelationCours.h"

namespace kvo {

struct TypeNetRelationCoursEtiquetteChamps {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 16;
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentEtiquetteCours = 0;
  uint32_t Semaine = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursEtiquetteChamps& ANet, IPtr<IErreur>& AErreur);
};
struct TypeNetRelationCoursEtiquette : TypeNetRelationCoursEtiquetteChamps {
  static void Encoder(const TypeNetRelationCoursEtiquette& ANet, uint8_t* AOctets);
};
struct TypeNetRelationCoursEtiquetteKVOAvant1500 : TypeNetRelationCoursEtiquetteChamps {};

template <class R>
class TNetRelationCoursEtiquette_Base : public TNetXiKVOType<TypeRelationCoursEtiquette, R> {
  using Base = TNetXiKVOType<TypeRelationCoursEtiquette, R>;
  KVO_CLASS(TNetRelationCoursEtiquette_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeRelationCoursEtiquette& AArticle, TypeNetCommande) override;

 protected:
  ~TNetRelationCoursEtiquette_Base() override = default;
};
extern template class TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquette>;
extern template class TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquetteKVOAvant1500>;

class TNetRelationCoursEtiquette : public TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquette> {
  KVO_CLASS(TNetRelationCoursEtiquette, TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquette>)

 public:
  using TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquette>::TNetRelationCoursEtiquette_Base;
  IPtr<IErreur> SerialiserArticle(const TypeRelationCoursEtiquette& AArticle, TypeNetRelationCoursEtiquette& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetRelationCoursEtiquette() override = default;
};

class TNetRelationCoursEtiquetteKVOAvant1500
    : public TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquetteKVOAvant1500> {
  KVO_CLASS(TNetRelationCoursEtiquetteKVOAvant1500,
            TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquetteKVOAvant1500>)

 public:
  using TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquetteKVOAvant1500>::TNetRelationCoursEtiquette_Base;

 protected:
  ~TNetRelationCoursEtiquetteKVOAvant1500() override = default;
};

// "RELATIONCOURSETIQUETTE": before 14.0.99.0 the older class, else the current one.
struct TInstanciateurRelationCoursEtiquette {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
