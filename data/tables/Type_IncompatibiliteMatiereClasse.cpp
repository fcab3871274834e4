#include "data/tables/Type_IncompatibiliteMatiereClasse.h"

#include <array>

#include "data/shared/FamilleTablesTav.h"

namespace kvo {

const TEnumArray<TypeGenreSuccessionImposee, QString>& LibellesCourtsSuccessionImposee() {
  static const TEnumArray<TypeGenreSuccessionImposee, QString> libelles{
      {QString(), TexteTraduisible("SuccessionImposeeCourtDemiJournee", "1/2 jou."),
       TexteTraduisible("SuccessionImposeeCourtJplus1", "1 jou.")}};
  return libelles;
}

const TEnumArray<TypeGenreSuccessionImposee, QString>& LibellesSuccessionImposee() {
  static const TEnumArray<TypeGenreSuccessionImposee, QString> libelles{
      {TexteTraduisible("SuccessionImposeeAucune", "Aucun"),
       TexteTraduisible("SuccessionImposeeDemiJournee", "demi-journée successive"),
       TexteTraduisible("SuccessionImposeeJplus1", "journée successive")}};
  return libelles;
}

namespace {
// Row: the new kind; column: the existing kind; both in ordinal order, Rien last.
constexpr std::array<std::array<bool, 9>, 9> cRemplace{{
    {0, 1, 1, 1, 1, 0, 0, 0, 1},  // MemeDemiJournee
    {1, 0, 1, 1, 1, 1, 0, 0, 1},  // MemeJournee
    {1, 1, 0, 1, 1, 1, 0, 1, 1},  // DeuxJours
    {1, 1, 1, 0, 0, 0, 0, 0, 1},  // SuccessionInterdite
    {1, 1, 1, 0, 0, 0, 0, 0, 1},  // MaxHDemiJournee
    {0, 1, 1, 0, 0, 0, 0, 0, 1},  // MaxHJournee
    {0, 0, 0, 0, 0, 0, 0, 1, 0},  // OrdreHebdo
    {0, 0, 1, 0, 0, 0, 1, 0, 0},  // SuccessionImposee
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // Rien
}};
}  // namespace

bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante) {
  const std::size_t n = uint8_t(ANouvelle), e = uint8_t(AExistante);
  return n < cRemplace.size() && e < cRemplace.size() && cRemplace[n][e];
}

}  // namespace kvo
