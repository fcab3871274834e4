#pragma once
// The kinship links that qualify a pupil's guardian (SCONET nomenclature,
// one-character code).
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeLienParente {
  uint32_t Ident;
  Type_ChaineCourte40 LibelleLong;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte1 CodeSconet;
};
KVO_ARTICLE(TableTav_LienParente, TypeLienParente, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeLienParente>;

template <>
struct TDescriptionRelation<TypeLienParente> : TDescriptionNomenclatureSconet<TypeLienParente> {};

class TXiLienParente_Base : public TXiNomenclatureSconet_Base<TypeLienParente> {
  KVO_CLASS(TXiLienParente_Base, TXiNomenclatureSconet_Base<TypeLienParente>)

 protected:
  ~TXiLienParente_Base() override = default;
};

class TXiLienParente : public TXiLienParente_Base {
  KVO_CLASS(TXiLienParente, TXiLienParente_Base)

 public:
  static TXiLienParente* CreerTableIndexee() { return Create<TXiLienParente>(); }

 protected:
  ~TXiLienParente() override = default;
};

}  // namespace kvo
