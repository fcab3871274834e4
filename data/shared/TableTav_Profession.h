#pragma once
// The professions of guardians (SCONET nomenclature, two-character code).
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeProfession {
  uint32_t Ident;
  Type_ChaineCourte40 LibelleLong;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte2 CodeSconet;
};
KVO_ARTICLE(TableTav_Profession, TypeProfession, KVO_FIELD(Ident), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleCourt),
            KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeProfession>;

template <>
struct TDescriptionRelation<TypeProfession> : TDescriptionNomenclatureSconet<TypeProfession> {};

class TXiProfession_Base : public TXiNomenclatureSconet_Base<TypeProfession> {
  KVO_CLASS(TXiProfession_Base, TXiNomenclatureSconet_Base<TypeProfession>)

 protected:
  ~TXiProfession_Base() override = default;
};

class TXiProfession : public TXiProfession_Base {
  KVO_CLASS(TXiProfession, TXiProfession_Base)

 public:
  static TXiProfession* CreerTableIndexee() { return Create<TXiProfession>(); }

 protected:
  ~TXiProfession() override = default;
};

}  // namespace kvo
