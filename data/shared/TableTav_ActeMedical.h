#pragma once
// The medical acts: labels of up to 40 characters, unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeActeMedical {
  uint32_t Ident;
  Type_ChaineCourte40 Libelle;
};
KVO_ARTICLE(TableTav_ActeMedical, TypeActeMedical, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiActeMedical_Base : public TXiClientServeur<TypeActeMedical> {
  KVO_CLASS(TXiActeMedical_Base, TXiClientServeur<TypeActeMedical>)

 public:
  TXiActeMedical_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeActeMedical>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte40& ALibelle) {
    TypeActeMedical m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiActeMedical_Base() override = default;
  TIndexComparaison<TypeActeMedical>* FIndexParLibelle;
};

class TXiActeMedical : public TXiActeMedical_Base {
  KVO_CLASS(TXiActeMedical, TXiActeMedical_Base)

 public:
  static TXiActeMedical* CreerTableIndexee() { return Create<TXiActeMedical>(); }

 protected:
  ~TXiActeMedical() override = default;
};

}  // namespace kvo
