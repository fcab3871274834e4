#pragma once
// The disciplines of the national school-administration files; the code
// (Nom) is unique (case ignored).
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeDisciplineVUV {
  uint32_t Ident;
  Type_ChaineCourte5 Nom;
  Type_ChaineCourte10 Libelle;
};
KVO_ARTICLE(TableTav_DisciplineVUV, TypeDisciplineVUV, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Libelle))

class TXiDisciplineVUV_Base : public TXiClientServeur<TypeDisciplineVUV> {
  KVO_CLASS(TXiDisciplineVUV_Base, TXiClientServeur<TypeDisciplineVUV>)

 public:
  TXiDisciplineVUV_Base() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }
  TIndexComparaison<TypeDisciplineVUV>* IndexParNom() const { return FIndexParNom; }
  uint32_t NumeroArticleDeNom(const Type_ChaineCourte5& ANom) {
    TypeDisciplineVUV m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }

 protected:
  ~TXiDisciplineVUV_Base() override = default;
  TIndexComparaison<TypeDisciplineVUV>* FIndexParNom;
};

class TXiDisciplineVUV : public TXiDisciplineVUV_Base {
  KVO_CLASS(TXiDisciplineVUV, TXiDisciplineVUV_Base)

 public:
  static TXiDisciplineVUV* CreerTableIndexee() { return Create<TXiDisciplineVUV>(); }

 protected:
  ~TXiDisciplineVUV() override = default;
};

}  // namespace kvo
