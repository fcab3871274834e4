#pragma once
// The stored course links ("RELATIONCOURS"): a 12-byte record (ident,
// father course, son course), the same bytes in every version. The course
// table does not store the father of a son course: each link read or
// written sets it on the son course, in place.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_RelationCours.h"

namespace kvo {

struct TypeNetRelationCoursChamps {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 12;
  uint32_t Ident = 0;
  uint32_t IdentCoursPere = 0;
  uint32_t IdentCoursFils = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursChamps& ANet, IPtr<IErreur>& AErreur);
};
struct TypeNetRelationCours : TypeNetRelationCoursChamps {
  static void Encoder(const TypeNetRelationCours& ANet, uint8_t* AOctets);
};
struct TypeNetRelationCoursKVOAvant1500 : TypeNetRelationCoursChamps {};

// Both layouts: the conversion, and the son's father once a link is loaded.
template <class R>
class TNetRelationCours_Base : public TNetXiKVOType<TypeRelationCours, R> {
  using Base = TNetXiKVOType<TypeRelationCours, R>;
  KVO_CLASS(TNetRelationCours_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeRelationCours& AArticle, TypeNetCommande) override;

 protected:
  ~TNetRelationCours_Base() override = default;
  void FaireApresChargementArticle(const QByteArray& ANetBuffer, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                   const void* AArticle) override;
  // The son course of ALien takes its father, in place; nothing when the
  // son does not exist.
  void DonnerPereAuFils(const TypeRelationCours& ALien);
};
extern template class TNetRelationCours_Base<TypeNetRelationCours>;
extern template class TNetRelationCours_Base<TypeNetRelationCoursKVOAvant1500>;

class TNetRelationCours : public TNetRelationCours_Base<TypeNetRelationCours> {
  KVO_CLASS(TNetRelationCours, TNetRelationCours_Base<TypeNetRelationCours>)

 public:
  using TNetRelationCours_Base<TypeNetRelationCours>::TNetRelationCours_Base;
  IPtr<IErreur> SerialiserArticle(const TypeRelationCours& AArticle, TypeNetRelationCours& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetRelationCours() override = default;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;
};

class TNetRelationCoursKVOAvant1500 : public TNetRelationCours_Base<TypeNetRelationCoursKVOAvant1500> {
  KVO_CLASS(TNetRelationCoursKVOAvant1500, TNetRelationCours_Base<TypeNetRelationCoursKVOAvant1500>)

 public:
  using TNetRelationCours_Base<TypeNetRelationCoursKVOAvant1500>::TNetRelationCours_Base;

 protected:
  ~TNetRelationCoursKVOAvant1500() override = default;
};

// "RELATIONCOURS": before 14.0.99.0 the older class, else the current one.
struct TInstanciateurRelationCours {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
