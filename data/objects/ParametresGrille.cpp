#include "data/objects/ParametresGrille.h"

namespace kvo {

void TParametresGrille::Initialiser() {
  FPlacesParSequence = 1;
  FSequencesParJour = 10;
  FJoursOuvres = {true, true, true, true, true, true, false};
  FInterClasse = {};
  FInterClasse.FPlace = {255, 255};
  MettreAJourLesChampsCalcules();
  FJoursConcernesDemiPension = {};
  for (uint32_t j = 0; j < FJoursParSemaine; ++j) FJoursConcernesDemiPension[j] = true;
}

void TParametresGrille::MettreAJourLesChampsCalcules() {
  FJoursParSemaine = 0;
  for (bool ouvre : FJoursOuvres) FJoursParSemaine += ouvre ? 1 : 0;
  FJoursParSemaineMoins1 = FJoursParSemaine - 1;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FPlacesParJourMoins1 = FPlacesParJour - 1;
  FPlacesParSemaine = FJoursParSemaine * FPlacesParJour;
  FPlacesParSemaineMoins1 = FPlacesParSemaine - 1;
  FBitsetsParSemaineMoins1 = FPlacesParSemaine / 32;
  FBitsetsParSemaine = FPlacesParSemaine / 32 + 1;
}

TypeJoursSemaine TParametresGrille::JoursSemaine_DemiPension() const {
  TypeJoursSemaine r;
  for (uint32_t j = 0; j < FJoursParSemaine && j < FJoursConcernesDemiPension.size(); ++j)
    if (FJoursConcernesDemiPension[j]) r.Inclure(TypeJourSemaine(j));
  return r;
}

void TParametresGrille::ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const {
  AInfos = {FJoursParSemaine,         FJoursParSemaineMoins1, FSequencesParJour,  FPlacesParSequence,
            FPlacesParJour,           FPlacesParJourMoins1,   FPlacesParSemaine, FPlacesParSemaineMoins1,
            FBitsetsParSemaineMoins1, FBitsetsParSemaine};
}

}  // namespace kvo
