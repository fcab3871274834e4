#pragma once
// Which pillars of competences are assessed at which level: one article per
// (level, pillar) pair, neither side 0.
#include <cstdint>

#include "data/shared/TableTav_Palier.h"
#include "data/shared/TableTav_PilierDeCompetence.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroPalier;
  uint32_t NumeroPilierDeCompetence;
};
KVO_ARTICLE(TableTav_RelationPalierPilierDeCompetence, TypeRelationPalierPilierDeCompetence, KVO_FIELD(Ident),
            KVO_FIELD(NumeroPalier), KVO_FIELD(NumeroPilierDeCompetence))
extern template class TXiClientServeur<TypeRelationPalierPilierDeCompetence>;

template <>
struct TDescriptionRelation<TypeRelationPalierPilierDeCompetence> {
  static constexpr TypeDescriptionIndexDe<TypeRelationPalierPilierDeCompetence> Indexes[] = {
      {2, true, {"NumeroPalier", "NumeroPilierDeCompetence"}}, {3, false, {"NumeroPilierDeCompetence", "NumeroPalier"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroPalier", 0, false},
                                                            {"NumeroPilierDeCompetence", 1, false}};
};

class TXiRelationPalierPilierDeCompetence_Base : public TXiRelation_Base<TypeRelationPalierPilierDeCompetence> {
  KVO_CLASS(TXiRelationPalierPilierDeCompetence_Base, TXiRelation_Base<TypeRelationPalierPilierDeCompetence>)

 public:
  TXiRelationPalierPilierDeCompetence_Base(TXiPalier* ATablePalier, TXiPilierDeCompetence* ATablePilierDeCompetence);

  uint32_t NumeroArticleDePalierEtPilierDeCompetence(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence);
  // By ascending pillar.
  TCardinalDynArray NumerosArticlesDePalierNumero(uint32_t ANumero);
  // By ascending level.
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(uint32_t ANumero);
  // The other side, ascending.
  TCardinalDynArray NumerosPiliersDeCompetenceDePalierNumero(uint32_t ANumero);
  TCardinalDynArray NumerosPaliersDePilierDeCompetenceNumero(uint32_t ANumero);

  TXiPalier* FTablePalier;
  TXiPilierDeCompetence* FTablePilierDeCompetence;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexParPalierEtPilierDeCompetence;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexParPilierDeCompetenceEtPalier;

 protected:
  ~TXiRelationPalierPilierDeCompetence_Base() override = default;
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  KVO_CLASS(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)

 public:
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;
  static TXiRelationPalierPilierDeCompetence* CreerTableIndexee(TXiPalier* ATablePalier,
                                                               TXiPilierDeCompetence* ATablePilierDeCompetence) {
    return Create<TXiRelationPalierPilierDeCompetence>(ATablePalier, ATablePilierDeCompetence);
  }

  // The links of the level to its default pillars, the pillars without one
  // left out; ascending, each once.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauCollege();
  TCardinalDynArray NumerosArticlesParDefautDeNiveauLycee();
  // One foreign-language pillar for both: the level tells A2 from B1.
  uint32_t NumeroArticleDePilierLVENiveauA2();
  uint32_t NumeroArticleDePilierLVENiveauB1();
  uint32_t NumeroArticleDePilierB2INiveauCollege();
  uint32_t NumeroArticleDePilierB2INiveauLycee();
  // The levels with at least one pillar, in the levels' order.
  TCardinalDynArray NumerosPaliersUtilises();

 protected:
  ~TXiRelationPalierPilierDeCompetence() override = default;

 private:
  TCardinalDynArray LiensParDefaut(uint32_t ANumeroPalier, const std::vector<uint32_t>& APiliers);
};

}  // namespace kvo
