#pragma once
// Combinations of up to three option labels; two equal triples are refused.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeOption {
  uint32_t Ident;
  Type_ChaineCourte12 Option1;
  Type_ChaineCourte12 Option2;
  Type_ChaineCourte12 Option3;
};
KVO_ARTICLE(TableTav_Option, TypeOption, KVO_FIELD(Ident), KVO_FIELD(Option1), KVO_FIELD(Option2), KVO_FIELD(Option3))

class TXiOption_Base : public TXiClientServeur<TypeOption> {
  KVO_CLASS(TXiOption_Base, TXiClientServeur<TypeOption>)

 public:
  TXiOption_Base() { FIndexParOption1Option2EtOption3 = CreerIndex(true, {"Option1", "Option2", "Option3"}, 2); }
  TIndexComparaison<TypeOption>* IndexParOption1Option2EtOption3() const { return FIndexParOption1Option2EtOption3; }
  uint32_t NumeroArticleDOption1Option2EtOption3(const Type_ChaineCourte12& AOption1, const Type_ChaineCourte12& AOption2, const Type_ChaineCourte12& AOption3) {
    TypeOption m{};
    m.Option1 = AOption1;
    m.Option2 = AOption2;
    m.Option3 = AOption3;
    return FIndexParOption1Option2EtOption3->TrouverNumero(m);
  }

 protected:
  ~TXiOption_Base() override = default;
  TIndexComparaison<TypeOption>* FIndexParOption1Option2EtOption3;
};

class TXiOption : public TXiOption_Base {
  KVO_CLASS(TXiOption, TXiOption_Base)

 public:
  static TXiOption* CreerTableIndexee() { return Create<TXiOption>(); }

 protected:
  ~TXiOption() override = default;
};

}  // namespace kvo
