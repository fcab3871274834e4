#pragma once
// The subjects a teacher may teach when replacing an absent colleague: one
// link per replacing teacher and subject.
#include <cstdint>

#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeRelationRemplacantMatiere {
  uint32_t Ident;
  uint32_t NumeroRemplacant;
  uint32_t NumeroMatiere;
};
KVO_ARTICLE(TableKVO_RelationRemplacantMatiere, TypeRelationRemplacantMatiere, KVO_FIELD(Ident),
            KVO_FIELD(NumeroRemplacant), KVO_FIELD(NumeroMatiere))
extern template class TXiClientServeur<TypeRelationRemplacantMatiere>;

template <>
struct TDescriptionRelation<TypeRelationRemplacantMatiere> {
  static constexpr TypeDescriptionIndexDe<TypeRelationRemplacantMatiere> Indexes[] = {
      {2, true, {"NumeroRemplacant", "NumeroMatiere"}}, {3, false, {"NumeroMatiere", "NumeroRemplacant"}}};
  // tables: subjects, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroMatiere", 0, false},
                                                            {"NumeroRemplacant", 1, false}};
};

class TXiRelationRemplacantMatiere_Base : public TXiRelation_Base<TypeRelationRemplacantMatiere> {
  KVO_CLASS(TXiRelationRemplacantMatiere_Base, TXiRelation_Base<TypeRelationRemplacantMatiere>)

 public:
  TXiRelationRemplacantMatiere_Base(TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur);

  // The link of the pair; 0 when none.
  uint32_t NumeroArticleDeRemplacantEtMatiere(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere);
  // By ascending subject number.
  TCardinalDynArray NumerosArticlesDeRemplacantNumero(uint32_t ANumero);
  // By ascending teacher number.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMatieresDeRemplacantNumero(uint32_t ANumero);
  TCardinalDynArray NumerosRemplacantsDeMatiereNumero(uint32_t ANumero);

  TXiMatiere* FTableMatiere;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationRemplacantMatiere>* FIndexParRemplacantEtMatiere;
  TIndexComparaison<TypeRelationRemplacantMatiere>* FIndexParMatiereEtRemplacant;

 protected:
  ~TXiRelationRemplacantMatiere_Base() override = default;
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
  KVO_CLASS(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)

 public:
  using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;
  static TXiRelationRemplacantMatiere* CreerTableIndexee(TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationRemplacantMatiere>(ATableMatiere, ATableProfesseur);
  }

 protected:
  ~TXiRelationRemplacantMatiere() override = default;
};

}  // namespace kvo
