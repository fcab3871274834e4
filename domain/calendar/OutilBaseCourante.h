#pragma once
// Working on another open base for a while, and places and durations
// converted between the grids of two open bases (the merge of two bases,
// the settings utility).
//
//   EmpilerBaseCourante();
//   SetRangBaseCourante(autre);
//   auto fin = Finally([] { DepilerBaseCourante(); });
//   ... work on the other base ...
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {

// Pushes the rank of the current base on a process-wide stack (last in,
// first out).
void EmpilerBaseCourante();
// Makes the last rank pushed current again; nothing when the stack is empty.
void DepilerBaseCourante();
// The ranks pushed and not yet popped.
int32_t NombreBasesEmpilees();

// The stack, freed at the program's end.
class TPileBasesCourantes : public TClasseFinalisable {
  KVO_CLASS(TPileBasesCourantes, TClasseFinalisable)

 public:
  static void FinaliserClasse();
};

// Lowers AMinutes to a multiple of the place of the base of rank AIBase
// (in whole minutes), raised to one place when that gives 0 and
// AAuMoinsUnePlace; whether it changed. Nothing without that base or with a
// place of less than a minute.
bool ArrondirMinutesAuxPlacesDeBase(int32_t& AMinutes, uint32_t AIBase, bool AAuMoinsUnePlace);
// The same for a duration through its number of minutes; a NaN or an
// infinite duration is left as it is.
bool ArrondirDureeAuxPlacesDeBase(TypeDuree& ADuree, uint32_t AIBase, bool AAuMoinsUnePlace);
// ANombrePlaces places of the source base's grid in places of the
// destination base's; 0 when either base is not open.
int32_t ConvertirNombrePlacesEntreBases(double ANombrePlaces, uint32_t AIBaseSource, uint32_t AIBaseDestination);

}  // namespace kvo
