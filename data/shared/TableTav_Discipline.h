#pragma once
// The teaching disciplines, each optionally tied to a discipline of the
// national VUV nomenclature.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_DisciplineVUV.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeDiscipline {
  uint32_t Ident;
  Type_ChaineCourte8 Nom;
  uint32_t NumeroDisciplineVUV;
  Type_ChaineCourte15 Libelle;
};
KVO_ARTICLE(TableTav_Discipline, TypeDiscipline, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroDisciplineVUV),
            KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeDiscipline>;

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
  KVO_CLASS(TXiDiscipline_Base, TXiClientServeur<TypeDiscipline>)

 public:
  explicit TXiDiscipline_Base(TXiDisciplineVUV* ATableDisciplineVUV);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNom(const Type_ChaineCourte8& ANom);
  TCardinalDynArray NumerosArticlesDeDisciplineVUVNumero(uint32_t ANumero);

  TXiDisciplineVUV* FTableDisciplineVUV;
  TIndexComparaison<TypeDiscipline>* FIndexParNom;
  TIndexComparaison<TypeDiscipline>* FIndexParDisciplineVUV;
  TIndexComparaison<TypeDiscipline>* FIndexParLibelle;
  TIndexComparaison<TypeDiscipline>* FIndexParLibelleEtNom;

 protected:
  ~TXiDiscipline_Base() override = default;
};

class TXiDiscipline : public TXiDiscipline_Base {
  KVO_CLASS(TXiDiscipline, TXiDiscipline_Base)

 public:
  using TXiDiscipline_Base::TXiDiscipline_Base;
  static TXiDiscipline* CreerTableIndexee(TXiDisciplineVUV* ATableDisciplineVUV) {
    return Create<TXiDiscipline>(ATableDisciplineVUV);
  }
  void InitialiserArticle(TypeDiscipline& AArticle) override;
  // The discipline of empty name that older bases held, 0 when none.
  uint32_t NumeroAncienArticleVideKVO() { return NumeroArticleDeNom(Type_ChaineCourte8()); }

 protected:
  ~TXiDiscipline() override = default;
};

}  // namespace kvo
