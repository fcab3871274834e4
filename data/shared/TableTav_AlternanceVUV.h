#pragma once
// The alternations of the national school-administration files, in their own
// codes; the code is unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeAlternanceVUV {
  uint32_t Ident;
  Type_ChaineCourte3 Code;
  uint32_t Numerateur;
  Type_ChaineCourte1 CodeOfficiel;
  Type_ChaineCourte10 LibelleCourt;
  Type_ChaineCourte40 LibelleLong;
};
KVO_ARTICLE(TableTav_AlternanceVUV, TypeAlternanceVUV, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Numerateur), KVO_FIELD(CodeOfficiel), KVO_FIELD(LibelleCourt), KVO_FIELD(LibelleLong))

class TXiAlternanceVUV_Base : public TXiClientServeur<TypeAlternanceVUV> {
  KVO_CLASS(TXiAlternanceVUV_Base, TXiClientServeur<TypeAlternanceVUV>)

 public:
  TXiAlternanceVUV_Base() { FIndexParCode = CreerIndex(true, {"Code"}, 2); }
  TIndexComparaison<TypeAlternanceVUV>* IndexParCode() const { return FIndexParCode; }
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte3& ACode) {
    TypeAlternanceVUV m{};
    m.Code = ACode;
    return FIndexParCode->TrouverNumero(m);
  }

 protected:
  ~TXiAlternanceVUV_Base() override = default;
  TIndexComparaison<TypeAlternanceVUV>* FIndexParCode;
};

class TXiAlternanceVUV : public TXiAlternanceVUV_Base {
  KVO_CLASS(TXiAlternanceVUV, TXiAlternanceVUV_Base)

 public:
  static TXiAlternanceVUV* CreerTableIndexee() { return Create<TXiAlternanceVUV>(); }

 protected:
  ~TXiAlternanceVUV() override = default;
};

}  // namespace kvo
