#pragma once
// Where a pupil comes from (SCONET nomenclature, one-character code).
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeProvenance {
  uint32_t Ident;
  Type_ChaineCourte40 LibelleLong;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte1 CodeSconet;
};
KVO_ARTICLE(TableTav_Provenance, TypeProvenance, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeProvenance>;

template <>
struct TDescriptionRelation<TypeProvenance> : TDescriptionNomenclatureSconet<TypeProvenance> {};

class TXiProvenance_Base : public TXiNomenclatureSconet_Base<TypeProvenance> {
  KVO_CLASS(TXiProvenance_Base, TXiNomenclatureSconet_Base<TypeProvenance>)

 protected:
  ~TXiProvenance_Base() override = default;
};

class TXiProvenance : public TXiProvenance_Base {
  KVO_CLASS(TXiProvenance, TXiProvenance_Base)

 public:
  static TXiProvenance* CreerTableIndexee() { return Create<TXiProvenance>(); }

 protected:
  ~TXiProvenance() override = default;
};

}  // namespace kvo
