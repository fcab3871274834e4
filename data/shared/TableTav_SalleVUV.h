#pragma once
// The rooms of the national school-administration files; the name is unique
// (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeSalleVUV {
  uint32_t Ident;
  Type_ChaineCourte15 Nom;
  bool Traite;
};
KVO_ARTICLE(TableTav_SalleVUV, TypeSalleVUV, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Traite))

class TXiSalleVUV_Base : public TXiClientServeur<TypeSalleVUV> {
  KVO_CLASS(TXiSalleVUV_Base, TXiClientServeur<TypeSalleVUV>)

 public:
  TXiSalleVUV_Base() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }
  TIndexComparaison<TypeSalleVUV>* IndexParNom() const { return FIndexParNom; }
  uint32_t NumeroArticleDeNom(const Type_ChaineCourte15& ANom) {
    TypeSalleVUV m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }

 protected:
  ~TXiSalleVUV_Base() override = default;
  TIndexComparaison<TypeSalleVUV>* FIndexParNom;
};

class TXiSalleVUV : public TXiSalleVUV_Base {
  KVO_CLASS(TXiSalleVUV, TXiSalleVUV_Base)

 public:
  static TXiSalleVUV* CreerTableIndexee() { return Create<TXiSalleVUV>(); }

 protected:
  ~TXiSalleVUV() override = default;
};

}  // namespace kvo
