#pragma once
// The weekly grid block of a base: days, sequences and places, the
// half-board days and the inter-class breaks. Only what the shared tables
// read is here so far: the dimensions, with the figures derived from them,
// the half-board days and the breaks.
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "data/shared/Type_InfoGrilleCalcul.h"
#include "data/shared/Type_InterClasse.h"
#include "data/shared/Type_JoursSemaine.h"

namespace kvo {

class TParametresGrille : public TParametresBase {
  KVO_CLASS(TParametresGrille, TParametresBase)

 public:
  // One place per sequence, ten sequences, the first six days open, no break.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override {}

  // Recomputes the derived figures from the open days, sequences and places.
  void MettreAJourLesChampsCalcules();
  // Bit n set when day n of the school week (0 to FJoursParSemaine - 1) is
  // concerned by half-board.
  TypeJoursSemaine JoursSemaine_DemiPension() const;
  void ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const;

  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeTableauJours FJoursOuvres{};
  TypeTableauJours FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse{};

  // Derived (MettreAJourLesChampsCalcules).
  uint32_t FJoursParSemaine = 0;
  uint32_t FJoursParSemaineMoins1 = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FPlacesParJourMoins1 = 0;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FPlacesParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaine = 0;

 protected:
  ~TParametresGrille() override = default;
};

}  // namespace kvo
