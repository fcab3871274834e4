#pragma once
// The professional domains: labels of up to 45 characters, unique
// (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeDomaineProfessionnel {
  uint32_t Ident;
  Type_ChaineCourte45 Libelle;
};
KVO_ARTICLE(TableTav_DomaineProfessionnel, TypeDomaineProfessionnel, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiDomaineProfessionnel_Base : public TXiClientServeur<TypeDomaineProfessionnel> {
  KVO_CLASS(TXiDomaineProfessionnel_Base, TXiClientServeur<TypeDomaineProfessionnel>)

 public:
  TXiDomaineProfessionnel_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeDomaineProfessionnel>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte45& ALibelle) {
    TypeDomaineProfessionnel m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiDomaineProfessionnel_Base() override = default;
  TIndexComparaison<TypeDomaineProfessionnel>* FIndexParLibelle;
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
  KVO_CLASS(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)

 public:
  static TXiDomaineProfessionnel* CreerTableIndexee() { return Create<TXiDomaineProfessionnel>(); }

 protected:
  ~TXiDomaineProfessionnel() override = default;
};

}  // namespace kvo
