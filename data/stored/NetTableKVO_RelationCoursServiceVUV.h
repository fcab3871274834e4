#pragma once
// The stored links of courses to the services of the VUV exchange
// ("RELATIONCOURSSERVICEGEP"): a 12-byte record (ident, course, service),
// the same bytes in every version.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_ServiceVUV.h"

namespace kvo {

struct TypeNetRelationCoursServiceVUVChamps {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 12;
  uint32_t Ident = 0;
  uint32_t IdentCoursKvo = 0;
  uint32_t IdentServiceVUV = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursServiceVUVChamps& ANet, IPtr<IErreur>& AErreur);
};
struct TypeNetRelationCoursServiceVUV : TypeNetRelationCoursServiceVUVChamps {
  static void Encoder(const TypeNetRelationCoursServiceVUV& ANet, uint8_t* AOctets);
};
struct TypeNetRelationCoursServiceGEPKVOAvant1500 : TypeNetRelationCoursServiceVUVChamps {};

template <class R>
class TNetRelationCoursServiceVUV_Base : public TNetXiKVOType<TypeRelationCoursServiceVUV, R> {
  using Base = TNetXiKVOType<TypeRelationCoursServiceVUV, R>;
  KVO_CLASS(TNetRelationCoursServiceVUV_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeRelationCoursServiceVUV& AArticle, TypeNetCommande) override;

 protected:
  ~TNetRelationCoursServiceVUV_Base() override = default;
};
extern template class TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceVUV>;
extern template class TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceGEPKVOAvant1500>;

class TNetRelationCoursServiceVUV : public TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceVUV> {
  KVO_CLASS(TNetRelationCoursServiceVUV, TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceVUV>)

 public:
  using TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceVUV>::TNetRelationCoursServiceVUV_Base;
  IPtr<IErreur> SerialiserArticle(const TypeRelationCoursServiceVUV& AArticle, TypeNetRelationCoursServiceVUV& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetRelationCoursServiceVUV() override = default;
};

class TNetRelationCoursServiceGEPKVOAvant1500
    : public TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceGEPKVOAvant1500> {
  KVO_CLASS(TNetRelationCoursServiceGEPKVOAvant1500,
            TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceGEPKVOAvant1500>)

 public:
  using TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceGEPKVOAvant1500>::TNetRelationCoursServiceVUV_Base;

 protected:
  ~TNetRelationCoursServiceGEPKVOAvant1500() override = default;
};

// "RELATIONCOURSSERVICEGEP": before 14.0.99.0 the older class, else the current one.
struct TInstanciateurRelationCoursServiceVUV {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
