#pragma once
// Which professions are compatible with which professional situations: one
// article per pair, neither side 0.
#include <cstdint>

#include "data/shared/TableTav_Profession.h"
#include "data/shared/TableTav_Situation.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeRelationProfessionSituation {
  uint32_t Ident;
  uint32_t NumeroProfession;
  uint32_t NumeroSituation;
};
KVO_ARTICLE(TableTav_RelationProfessionSituation, TypeRelationProfessionSituation, KVO_FIELD(Ident),
            KVO_FIELD(NumeroProfession), KVO_FIELD(NumeroSituation))
extern template class TXiClientServeur<TypeRelationProfessionSituation>;

template <>
struct TDescriptionRelation<TypeRelationProfessionSituation> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfessionSituation> Indexes[] = {
      {2, true, {"NumeroProfession", "NumeroSituation"}}, {3, false, {"NumeroSituation", "NumeroProfession"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroProfession", 0, false},
                                                            {"NumeroSituation", 1, false}};
};

class TXiRelationProfessionSituation_Base : public TXiRelation_Base<TypeRelationProfessionSituation> {
  KVO_CLASS(TXiRelationProfessionSituation_Base, TXiRelation_Base<TypeRelationProfessionSituation>)

 public:
  TXiRelationProfessionSituation_Base(TXiProfession* ATableProfession, TXiSituation* ATableSituation);

  uint32_t NumeroArticleDeProfessionEtSituation(uint32_t ANumeroProfession, uint32_t ANumeroSituation);
  // By ascending situation.
  TCardinalDynArray NumerosArticlesDeProfessionNumero(uint32_t ANumero);
  // By ascending profession.
  TCardinalDynArray NumerosArticlesDeSituationNumero(uint32_t ANumero);
  // The other side, ascending.
  TCardinalDynArray NumerosSituationsDeProfessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfessionsDeSituationNumero(uint32_t ANumero);

  TXiProfession* FTableProfession;
  TXiSituation* FTableSituation;
  TIndexComparaison<TypeRelationProfessionSituation>* FIndexParProfessionEtSituation;
  TIndexComparaison<TypeRelationProfessionSituation>* FIndexParSituationEtProfession;

 protected:
  ~TXiRelationProfessionSituation_Base() override = default;
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
  KVO_CLASS(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)

 public:
  using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;
  static TXiRelationProfessionSituation* CreerTableIndexee(TXiProfession* ATableProfession,
                                                          TXiSituation* ATableSituation) {
    return Create<TXiRelationProfessionSituation>(ATableProfession, ATableSituation);
  }

 protected:
  ~TXiRelationProfessionSituation() override = default;
};

}  // namespace kvo
