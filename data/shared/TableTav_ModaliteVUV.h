#pragma once
// The teaching modalities of the national school-administration files: co-
// teaching or not, processed or not; the code is unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeModaliteVUV {
  uint32_t Ident;
  Type_ChaineCourte2 Code;
  bool CoEns;
  bool Traite;
};
KVO_ARTICLE(TableTav_ModaliteVUV, TypeModaliteVUV, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(CoEns), KVO_FIELD(Traite))

class TXiModaliteVUV_Base : public TXiClientServeur<TypeModaliteVUV> {
  KVO_CLASS(TXiModaliteVUV_Base, TXiClientServeur<TypeModaliteVUV>)

 public:
  TXiModaliteVUV_Base() { FIndexParCode = CreerIndex(true, {"Code"}, 2); }
  TIndexComparaison<TypeModaliteVUV>* IndexParCode() const { return FIndexParCode; }
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte2& ACode) {
    TypeModaliteVUV m{};
    m.Code = ACode;
    return FIndexParCode->TrouverNumero(m);
  }

 protected:
  ~TXiModaliteVUV_Base() override = default;
  TIndexComparaison<TypeModaliteVUV>* FIndexParCode;
};

class TXiModaliteVUV : public TXiModaliteVUV_Base {
  KVO_CLASS(TXiModaliteVUV, TXiModaliteVUV_Base)

 public:
  static TXiModaliteVUV* CreerTableIndexee() { return Create<TXiModaliteVUV>(); }
  uint32_t NumeroArticleParCode(const Type_ChaineCourte2& ACode) { return NumeroArticleDeCode(ACode); }

 protected:
  ~TXiModaliteVUV() override = default;
};

}  // namespace kvo
