#pragma once
// Named sequences of the grid, each with its first place and its length;
// the code is unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeSequence {
  uint32_t Ident;
  Type_ChaineCourte2 CodeSequence;
  uint32_t PlaceDebut;
  uint32_t DureeSequence;
};
KVO_ARTICLE(TableTav_Sequence, TypeSequence, KVO_FIELD(Ident), KVO_FIELD(CodeSequence), KVO_FIELD(PlaceDebut),
            KVO_FIELD(DureeSequence))

class TXiSequence_Base : public TXiClientServeur<TypeSequence> {
  KVO_CLASS(TXiSequence_Base, TXiClientServeur<TypeSequence>)

 public:
  TXiSequence_Base() { FIndexParCodeSequence = CreerIndex(true, {"CodeSequence"}, 2); }

  TIndexComparaison<TypeSequence>* IndexParCodeSequence() const { return FIndexParCodeSequence; }
  uint32_t NumeroArticleDeCodeSequence(const Type_ChaineCourte2& ACodeSequence) {
    return FIndexParCodeSequence->TrouverNumero(TypeSequence{0, ACodeSequence, 0, 0});
  }

 protected:
  ~TXiSequence_Base() override = default;
  TIndexComparaison<TypeSequence>* FIndexParCodeSequence;
};

class TXiSequence : public TXiSequence_Base {
  KVO_CLASS(TXiSequence, TXiSequence_Base)

 public:
  static TXiSequence* CreerTableIndexee() { return Create<TXiSequence>(); }

 protected:
  ~TXiSequence() override = default;
};

}  // namespace kvo
