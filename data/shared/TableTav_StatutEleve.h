#pragma once
// A pupil's status for a school year (SCONET nomenclature, two-character code).
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeStatutEleve {
  uint32_t Ident;
  Type_ChaineCourte40 LibelleLong;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte2 CodeSconet;
};
KVO_ARTICLE(TableTav_StatutEleve, TypeStatutEleve, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeStatutEleve>;

template <>
struct TDescriptionRelation<TypeStatutEleve> : TDescriptionNomenclatureSconet<TypeStatutEleve> {};

class TXiStatutEleve_Base : public TXiNomenclatureSconet_Base<TypeStatutEleve> {
  KVO_CLASS(TXiStatutEleve_Base, TXiNomenclatureSconet_Base<TypeStatutEleve>)

 protected:
  ~TXiStatutEleve_Base() override = default;
};

class TXiStatutEleve : public TXiStatutEleve_Base {
  KVO_CLASS(TXiStatutEleve, TXiStatutEleve_Base)

 public:
  static TXiStatutEleve* CreerTableIndexee() { return Create<TXiStatutEleve>(); }

 protected:
  ~TXiStatutEleve() override = default;
};

}  // namespace kvo
