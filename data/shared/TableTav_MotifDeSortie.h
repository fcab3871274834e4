#pragma once
// Why a pupil left the school (SCONET nomenclature, two-character code).
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeMotifDeSortie {
  uint32_t Ident;
  Type_ChaineCourte40 LibelleLong;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte2 CodeSconet;
};
KVO_ARTICLE(TableTav_MotifDeSortie, TypeMotifDeSortie, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeMotifDeSortie>;

template <>
struct TDescriptionRelation<TypeMotifDeSortie> : TDescriptionNomenclatureSconet<TypeMotifDeSortie> {};

class TXiMotifDeSortie_Base : public TXiNomenclatureSconet_Base<TypeMotifDeSortie> {
  KVO_CLASS(TXiMotifDeSortie_Base, TXiNomenclatureSconet_Base<TypeMotifDeSortie>)

 protected:
  ~TXiMotifDeSortie_Base() override = default;
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
  KVO_CLASS(TXiMotifDeSortie, TXiMotifDeSortie_Base)

 public:
  static TXiMotifDeSortie* CreerTableIndexee() { return Create<TXiMotifDeSortie>(); }

 protected:
  ~TXiMotifDeSortie() override = default;
};

}  // namespace kvo
