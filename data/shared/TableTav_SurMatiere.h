#pragma once
// The super-subject labels, unique (case ignored).
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeSurMatiere {
  uint32_t Ident;
  Type_ChaineCourte12 Libelle;
};
KVO_ARTICLE(TableTav_SurMatiere, TypeSurMatiere, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiSurMatiere_Base : public TXiClientServeur<TypeSurMatiere> {
  KVO_CLASS(TXiSurMatiere_Base, TXiClientServeur<TypeSurMatiere>)

 public:
  TXiSurMatiere_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeSurMatiere>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte12& ALibelle) {
    TypeSurMatiere m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiSurMatiere_Base() override = default;
  TIndexComparaison<TypeSurMatiere>* FIndexParLibelle;
};

class TXiSurMatiere : public TXiSurMatiere_Base {
  KVO_CLASS(TXiSurMatiere, TXiSurMatiere_Base)

 public:
  static TXiSurMatiere* CreerTableIndexee() { return Create<TXiSurMatiere>(); }

 protected:
  ~TXiSurMatiere() override = default;
};

}  // namespace kvo
