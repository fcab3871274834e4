#pragma once
// The professional situations of guardians (SCONET nomenclature).
#include <QString>
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"

namespace kvo {

struct TypeSituation {
  uint32_t Ident;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KVO_ARTICLE(TableTav_Situation, TypeSituation, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeSituation>;

template <>
struct TDescriptionRelation<TypeSituation> : TDescriptionNomenclatureSconet<TypeSituation> {};

class TXiSituation_Base : public TXiNomenclatureSconet_Base<TypeSituation> {
  KVO_CLASS(TXiSituation_Base, TXiNomenclatureSconet_Base<TypeSituation>)

 protected:
  ~TXiSituation_Base() override = default;
};

class TXiSituation : public TXiSituation_Base {
  KVO_CLASS(TXiSituation, TXiSituation_Base)

 public:
  static TXiSituation* CreerTableIndexee() { return Create<TXiSituation>(); }

 protected:
  ~TXiSituation() override = default;
};

}  // namespace kvo
