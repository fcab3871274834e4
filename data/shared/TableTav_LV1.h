#pragma once
// The first-language labels, unique (case ignored).
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeLV1 {
  uint32_t Ident;
  Type_ChaineCourte12 Libelle;
};
KVO_ARTICLE(TableTav_LV1, TypeLV1, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiLV1_Base : public TXiClientServeur<TypeLV1> {
  KVO_CLASS(TXiLV1_Base, TXiClientServeur<TypeLV1>)

 public:
  TXiLV1_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeLV1>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte12& ALibelle) {
    TypeLV1 m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiLV1_Base() override = default;
  TIndexComparaison<TypeLV1>* FIndexParLibelle;
};

class TXiLV1 : public TXiLV1_Base {
  KVO_CLASS(TXiLV1, TXiLV1_Base)

 public:
  static TXiLV1* CreerTableIndexee() { return Create<TXiLV1>(); }

 protected:
  ~TXiLV1() override = default;
};

}  // namespace kvo
