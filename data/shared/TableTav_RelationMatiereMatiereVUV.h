#pragma once
// Which VUV subjects a school subject corresponds to (many to many). A link
// keeps the VUV subject's code and registration number; its VUV subject may
// be 0.
#include <cstdint>

#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeRelationMatiereMatiereVUV {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  uint32_t NumeroMatiereVUV;
  Type_ChaineCourte6 CodeMatiereVUV;
  Type_ChaineCourte6 MatriculeMatiereVUV;
};
KVO_ARTICLE(TableTav_RelationMatiereMatiereVUV, TypeRelationMatiereMatiereVUV, KVO_FIELD(Ident),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(NumeroMatiereVUV), KVO_FIELD(CodeMatiereVUV),
            KVO_FIELD(MatriculeMatiereVUV))
extern template class TXiClientServeur<TypeRelationMatiereMatiereVUV>;

template <>
struct TDescriptionRelation<TypeRelationMatiereMatiereVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationMatiereMatiereVUV> Indexes[] = {
      {2, true, {"NumeroMatiere", "NumeroMatiereVUV"}}, {3, true, {"NumeroMatiereVUV", "NumeroMatiere"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroMatiere", 0, false},
                                                            {"NumeroMatiereVUV", 1, true}};
};

class TXiRelationMatiereMatiereVUV_Base : public TXiRelation_Base<TypeRelationMatiereMatiereVUV> {
  KVO_CLASS(TXiRelationMatiereMatiereVUV_Base, TXiRelation_Base<TypeRelationMatiereMatiereVUV>)

 public:
  TXiRelationMatiereMatiereVUV_Base(TXiMatiere* ATableMatiere, TXiMatiereVUV* ATableMatiereVUV);

  uint32_t NumeroArticleDeMatiereEtMatiereVUV(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereVUV);
  uint32_t NumeroArticleDeMatiereVUVEtMatiere(uint32_t ANumeroMatiereVUV, uint32_t ANumeroMatiere);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereVUVNumero(uint32_t ANumero);
  // The other side of the links, ascending (a link without VUV subject gives 0).
  TCardinalDynArray NumerosMatieresVUVDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMatieresDeMatiereVUVNumero(uint32_t ANumero);

  TXiMatiere* FTableMatiere;  // not owned
  TXiMatiereVUV* FTableMatiereVUV;
  TIndexComparaison<TypeRelationMatiereMatiereVUV>* FIndexParMatiereEtMatiereVUV;
  TIndexComparaison<TypeRelationMatiereMatiereVUV>* FIndexParMatiereVUVEtMatiere;

 protected:
  ~TXiRelationMatiereMatiereVUV_Base() override = default;
};

class TXiRelationMatiereMatiereVUV : public TXiRelationMatiereMatiereVUV_Base {
  KVO_CLASS(TXiRelationMatiereMatiereVUV, TXiRelationMatiereMatiereVUV_Base)

 public:
  using TXiRelationMatiereMatiereVUV_Base::TXiRelationMatiereMatiereVUV_Base;
  static TXiRelationMatiereMatiereVUV* CreerTableIndexee(TXiMatiere* ATableMatiere, TXiMatiereVUV* ATableMatiereVUV) {
    return Create<TXiRelationMatiereMatiereVUV>(ATableMatiere, ATableMatiereVUV);
  }
  // The first linked VUV subject (smallest number) of that establishment, 0 when none.
  uint32_t NumeroMatiereVUVDeMatiereEtDEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissement);

 protected:
  ~TXiRelationMatiereMatiereVUV() override = default;
};

}  // namespace kvo
