#pragma once
// The contracts of the current base: found by code, counted, and named by
// their first non-empty label.
#include <QString>
#include <cstdint>

#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

// Positions the contract table on the contract of that code; whether
// exactly one has it.
bool ChercherContratParCode(const Type_ChaineCourte1& ACode);
uint32_t NombreContrats();
// The first non-empty of the long label, the short label, the management
// code and the code; empty for a contract that does not exist.
QString StrLibelleContrat(uint32_t ANumeroContrat);
QString StrLibelleContratCourant();

}  // namespace kvo
