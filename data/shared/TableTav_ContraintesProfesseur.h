#pragma once
// The daily-load constraints of each teacher for the automatic placement; each
// teacher owns one set, which its record names through NumeroContraintes. New
// sets take their defaults from the grid as it is when they are made.
#include <cstdint>

#include "data/objects/ParametresGrille.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

struct TypeContraintesProfesseur {
  uint32_t Ident;
  bool TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursLibresGarantis;
  uint32_t DemiJoursLibresGarantis;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
KVO_ARTICLE(TableTav_ContraintesProfesseur, TypeContraintesProfesseur, KVO_FIELD(Ident), KVO_FIELD(TravailEnDemiJournee),
            KVO_FIELD(MaxHeuresParJour), KVO_FIELD(MaxHeuresMatin), KVO_FIELD(MaxHeuresApresMidi),
            KVO_FIELD(MaxMatinsTravailles), KVO_FIELD(MaxApresMidisTravailles), KVO_FIELD(JoursLibresGarantis), KVO_FIELD(DemiJoursLibresGarantis),
            KVO_FIELD(JoursEcourtesAuPlusTotGarantis), KVO_FIELD(NombreHeuresEcourteesAuPlusTot),
            KVO_FIELD(JoursEcourtesAuPlusTardGarantis), KVO_FIELD(NombreHeuresEcourteesAuPlusTard),
            KVO_FIELD(JoursConcernesDemiPension))

class TXiContraintesProfesseur_Base : public TXiClientServeur<TypeContraintesProfesseur> {
  KVO_CLASS(TXiContraintesProfesseur_Base, TXiClientServeur<TypeContraintesProfesseur>)

 protected:
  ~TXiContraintesProfesseur_Base() override = default;
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
  KVO_CLASS(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)

 public:
  // The grid block is the base's; not owned.
  explicit TXiContraintesProfesseur(TParametresGrille* AParamGrille) : FParametresGrille(AParamGrille) {}
  static TXiContraintesProfesseur* CreerTableIndexee(TParametresGrille* AParamGrille) {
    return Create<TXiContraintesProfesseur>(AParamGrille);
  }

  // Eight mornings and afternoons at most, shortenings of one sequence, the
  // grid's half-board days.
  void InitialiserArticle(TypeContraintesProfesseur& AArticle) override {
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
  ~TXiContraintesProfesseur() override = default;
  TParametresGrille* FParametresGrille;
};

}  // namespace kvo
