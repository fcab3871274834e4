#pragma once
// The features a base allows to its consultation users, one record per
// consultation mode (chosen in the user base).
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeFonctionnalitesConsult {
  bool FStructuresTRMD = false;
  bool FConseils = false;
  bool FAutoriserModifImp = false;
  bool FServices = false;
  bool FAvecVSProf = false;
  bool FAbsences = false;
  bool FAvecMotifAbsProf = false;
  bool FAvecOngletProf = false;
  bool FAvecRencontre = false;
  uint32_t FNbSemainesAvant = 0;  // weeks before and after the current one that may be consulted
  uint32_t FNbSemainesApres = 0;
  bool FImpression = false;
  bool FDonneesPersonnellesProf = false;
  bool FDonneesPersonnellesEleve = false;
  bool FAccesCourrierSMS = false;
  bool FAvecBilanKVO = false;
  friend bool operator==(const TypeFonctionnalitesConsult&, const TypeFonctionnalitesConsult&) = default;
};

KVO_ENUM(TypeModeFonctionnalites, uint8_t, cPourMode1, cPourMode2)

}  // namespace kvo
