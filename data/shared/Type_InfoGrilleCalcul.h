#pragma once
// The grid's dimensions as the calculation engine takes them; each "Moins1"
// field holds its neighbour minus one.
#include <cstdint>

namespace kvo {

struct TypeInfoGrilleCalcul {
  uint32_t JoursParSemaine;
  uint32_t JoursParSemaineMoins1;
  uint32_t SequencesParJour;
  uint32_t PlacesParSequence;
  uint32_t PlacesParJour;
  uint32_t PlacesParJourMoins1;
  uint32_t PlacesParSemaine;
  uint32_t PlacesParSemaineMoins1;
  uint32_t BitsetsParSemaineMoins1;
  uint32_t BitsetsParSemaine;

  // The same grid: the other fields follow from these three.
  friend bool operator==(const TypeInfoGrilleCalcul& A, const TypeInfoGrilleCalcul& B) {
    return A.JoursParSemaine == B.JoursParSemaine && A.PlacesParSequence == B.PlacesParSequence &&
           A.PlacesParJour == B.PlacesParJour;
  }
};
static_assert(sizeof(TypeInfoGrilleCalcul) == 40);

}  // namespace kvo
