#include "domain/calendar/Types_TraitementEmploiDuTemps.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using enum TypeCodeRefus;
using O = TypeObstacleSuperposition;

TEST(TraitementEmploiDuTemps, CodesKeepTheirOrdinals) {
  EXPECT_EQ(uint8_t(CODE_REFUS_COURS_VERROUILLE), 3);
  EXPECT_EQ(uint8_t(CODE_REFUS_SUPERPOSITION), 12);
  EXPECT_EQ(uint8_t(CODE_REFUS_PARTIEL), 24);
  EXPECT_EQ(uint8_t(CODE_REFUS_NON_IMPLEMENTE), 32);
  EXPECT_EQ(sizeof(TypeRefus), 5u);
  EXPECT_EQ(uint8_t(TypeOptionViolation::cReconstruireViolations), 2);
}

TEST(TraitementEmploiDuTemps, RefusalsAsText) {
  EXPECT_EQ(RefusEnChaine({}), "[ ]");
  EXPECT_EQ(RefusEnChaine({CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_VERROUILLE}), "[ 3, 12, ]");
  EXPECT_EQ(RefusEnChaine({CODE_REFUS_OK, CODE_REFUS_NON_IMPLEMENTE}), "[ 0, 32, ]");
}

TEST(TraitementEmploiDuTemps, CountedRefusalsKeepTheOrderOfFirstComing) {
  TypeRefusMultiple r;
  AjouterRefus(r, CODE_REFUS_SUPERPOSITION);
  AjouterRefus(r, CODE_REFUS_COURS_VERROUILLE);
  AjouterRefus(r, CODE_REFUS_SUPERPOSITION);
  EXPECT_EQ(r, (TypeRefusMultiple{{CODE_REFUS_SUPERPOSITION, 2}, {CODE_REFUS_COURS_VERROUILLE, 1}}));
  EXPECT_EQ(RefusMultipleEnRefus(r), (TypeRefus{CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_VERROUILLE}));
}

TEST(TraitementEmploiDuTemps, MergingAddsCountsCodeByCode) {
  TypeRefusMultiple r{{CODE_REFUS_SUPERPOSITION, 1}};
  CumulerRefusMultiples(r, {{CODE_REFUS_SUPERPOSITION, 2}, {CODE_REFUS_TRANSACTION, 4}});
  EXPECT_EQ(r, (TypeRefusMultiple{{CODE_REFUS_SUPERPOSITION, 3}, {CODE_REFUS_TRANSACTION, 4}}));
  CumulerRefusMultiples(r, {});
  EXPECT_EQ(r.size(), 2u);
}

TEST(TraitementEmploiDuTemps, AddingSetsOfRefusals) {
  TypeRefusMultiple r;
  EXPECT_FALSE(AjouterRefusEnsemble(r, {}));
  EXPECT_FALSE(AjouterPremierRefus(r, {}));
  EXPECT_TRUE(r.empty());
  EXPECT_TRUE(AjouterRefusEnsemble(r, {CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_FILS}));
  EXPECT_EQ(r, (TypeRefusMultiple{{CODE_REFUS_COURS_FILS, 1}, {CODE_REFUS_SUPERPOSITION, 1}}));
  EXPECT_TRUE(AjouterPremierRefus(r, {CODE_REFUS_SUPERPOSITION, CODE_REFUS_EXCEPTION}));
  EXPECT_EQ(r, (TypeRefusMultiple{{CODE_REFUS_COURS_FILS, 1}, {CODE_REFUS_SUPERPOSITION, 2}}));
}

TEST(TraitementEmploiDuTemps, WhenAPlacementIsRefused) {
  struct Cas {
    TypeRefus Refus;
    TypeObstaclesSuperposition Conditions;
    std::vector<uint32_t> Cousins;
    bool Refuse;
  };
  const Cas cas[] = {
      {{}, {}, {}, false},
      {{CODE_REFUS_SUPERPOSITION}, {}, {}, true},
      {{}, {O::rasGenantsClotures}, {7}, false},  // a cousin can be moved out of the way
      {{}, {O::rasGenantsClotures}, {}, true},
      {{CODE_REFUS_PARTIEL}, {O::rasJourFerie}, {7}, true},
  };
  for (const Cas& c : cas) {
    TypeResultatPlacement r{c.Cousins, c.Conditions, c.Refus};
    EXPECT_EQ(ResultatPlacementEstRefuse(r), c.Refuse) << RefusEnChaine(c.Refus).toStdString();
    InitialiserResultatPlacement(r);
    EXPECT_FALSE(ResultatPlacementEstRefuse(r));
    EXPECT_TRUE(r.CousinsGenants.empty());
  }
}

}  // namespace
}  // namespace kvo
