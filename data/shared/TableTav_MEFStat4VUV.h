#pragma once
// The statistical MEF codes of the national school-administration files; the
// code is unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeMEFStat4VUV {
  uint32_t Ident;
  Type_ChaineCourte4 Code;
  bool IndemnitePP;
};
KVO_ARTICLE(TableTav_MEFStat4VUV, TypeMEFStat4VUV, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(IndemnitePP))

class TXiMEFStat4VUV_Base : public TXiClientServeur<TypeMEFStat4VUV> {
  KVO_CLASS(TXiMEFStat4VUV_Base, TXiClientServeur<TypeMEFStat4VUV>)

 public:
  TXiMEFStat4VUV_Base() { FIndexParMEFsStat4VUVParCode = CreerIndex(true, {"Code"}, 2); }
  TIndexComparaison<TypeMEFStat4VUV>* IndexParMEFsStat4VUVParCode() const { return FIndexParMEFsStat4VUVParCode; }
  uint32_t NumeroArticleDeMEFsStat4VUVParCode(const Type_ChaineCourte4& ACode) {
    TypeMEFStat4VUV m{};
    m.Code = ACode;
    return FIndexParMEFsStat4VUVParCode->TrouverNumero(m);
  }

 protected:
  ~TXiMEFStat4VUV_Base() override = default;
  TIndexComparaison<TypeMEFStat4VUV>* FIndexParMEFsStat4VUVParCode;
};

class TXiMEFStat4VUV : public TXiMEFStat4VUV_Base {
  KVO_CLASS(TXiMEFStat4VUV, TXiMEFStat4VUV_Base)

 public:
  static TXiMEFStat4VUV* CreerTableIndexee() { return Create<TXiMEFStat4VUV>(); }
  // The code cut to four characters; ANumero 0 when none.
  bool Existe(const QString& ACode, uint32_t& ANumero) {
    ANumero = NumeroArticleDeMEFsStat4VUVParCode(Type_ChaineCourte4(ACode));
    return ANumero != 0;
  }

 protected:
  ~TXiMEFStat4VUV() override = default;
};

}  // namespace kvo
