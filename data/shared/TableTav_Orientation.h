#pragma once
// The orientations, each a label (unique, case ignored) with its cycle.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_Cycle.h"

namespace kvo {

struct TypeOrientation {
  uint32_t Ident;
  Type_ChaineCourte12 Libelle;
  TypeCycle Cycle;
};
KVO_ARTICLE(TableTav_Orientation, TypeOrientation, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(Cycle))

class TXiOrientation_Base : public TXiClientServeur<TypeOrientation> {
  KVO_CLASS(TXiOrientation_Base, TXiClientServeur<TypeOrientation>)

 public:
  TXiOrientation_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeOrientation>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte12& ALibelle) {
    TypeOrientation m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiOrientation_Base() override = default;
  TIndexComparaison<TypeOrientation>* FIndexParLibelle;
};

class TXiOrientation : public TXiOrientation_Base {
  KVO_CLASS(TXiOrientation, TXiOrientation_Base)

 public:
  static TXiOrientation* CreerTableIndexee() { return Create<TXiOrientation>(); }

 protected:
  ~TXiOrientation() override = default;
};

}  // namespace kvo
