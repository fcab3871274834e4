#pragma once
// The daily-load constraints of each class for the automatic placement; each
// class owns one set, which its record names through NumeroContraintes. New
// sets take their defaults from the grid as it is when they are made.
#include <cstdint>

#include "data/objects/ParametresGrille.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

struct TypeContraintesClasse {
  uint32_t Ident;
  bool TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
KVO_ARTICLE(TableTav_ContraintesClasse, TypeContraintesClasse, KVO_FIELD(Ident), KVO_FIELD(TravailEnDemiJournee),
            KVO_FIELD(MaxHeuresParJour), KVO_FIELD(MaxHeuresMatin), KVO_FIELD(MaxHeuresApresMidi),
            KVO_FIELD(MaxMatinsTravailles), KVO_FIELD(MaxApresMidisTravailles),
            KVO_FIELD(JoursEcourtesAuPlusTotGarantis), KVO_FIELD(NombreHeuresEcourteesAuPlusTot),
            KVO_FIELD(JoursEcourtesAuPlusTardGarantis), KVO_FIELD(NombreHeuresEcourteesAuPlusTard),
            KVO_FIELD(JoursConcernesDemiPension))

class TXiContraintesClasse_Base : public TXiClientServeur<TypeContraintesClasse> {
  KVO_CLASS(TXiContraintesClasse_Base, TXiClientServeur<TypeContraintesClasse>)

 protected:
  ~TXiContraintesClasse_Base() override = default;
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
  KVO_CLASS(TXiContraintesClasse, TXiContraintesClasse_Base)

 public:
  // The grid block is the base's; not owned.
  explicit TXiContraintesClasse(TParametresGrille* AParamGrille) : FParametresGrille(AParamGrille) {}
  static TXiContraintesClasse* CreerTableIndexee(TParametresGrille* AParamGrille) {
    return Create<TXiContraintesClasse>(AParamGrille);
  }

  // Eight mornings and afternoons at most, shortenings of one sequence, the
  // grid's half-board days.
  void InitialiserArticle(TypeContraintesClasse& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.MaxMatinsTravailles = 8;
    AArticle.MaxApresMidisTravailles = 8;
    AArticle.NombreHeuresEcourteesAuPlusTot = FParametresGrille->FPlacesParSequence;
    AArticle.NombreHeuresEcourteesAuPlusTard = FParametresGrille->FPlacesParSequence;
    AArticle.JoursConcernesDemiPension = FParametresGrille->JoursSemaine_DemiPension();
  }
  // The number of the empty constraint set: none, always 0.
  static uint32_t NumeroArticleVide() { return 0; }

 protected:
  ~TXiContraintesClasse() override = default;
  TParametresGrille* FParametresGrille;
};

}  // namespace kvo
