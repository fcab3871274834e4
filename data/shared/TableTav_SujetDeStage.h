#pragma once
// The internship subjects: free labels of up to 255 characters, unique
// (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeSujetDeStage {
  uint32_t Ident;
  Type_ChaineCourte255 Libelle;
};
KVO_ARTICLE(TableTav_SujetDeStage, TypeSujetDeStage, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiSujetDeStage_Base : public TXiClientServeur<TypeSujetDeStage> {
  KVO_CLASS(TXiSujetDeStage_Base, TXiClientServeur<TypeSujetDeStage>)

 public:
  TXiSujetDeStage_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeSujetDeStage>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte255& ALibelle) {
    TypeSujetDeStage m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiSujetDeStage_Base() override = default;
  TIndexComparaison<TypeSujetDeStage>* FIndexParLibelle;
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  KVO_CLASS(TXiSujetDeStage, TXiSujetDeStage_Base)

 public:
  static TXiSujetDeStage* CreerTableIndexee() { return Create<TXiSujetDeStage>(); }

 protected:
  ~TXiSujetDeStage() override = default;
};

}  // namespace kvo
