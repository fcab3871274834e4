#pragma once
// The built-in reasons of absence; madAucun is a reason the user made.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeMotifAbsenceParDefaut, uint8_t, madAucun, madMaladie, madGardeEnfant, madEvenementFamilial,
         madConvenancePersonnel, madExamens, madAutres, madFormationEtConcours, madSyndicat, madFunctionsElectives,
         madReunionsInternes, madSortiePedagogique, madActiviteSportive, madActiviteCulturelle, madMetierama, madStage)

}  // namespace kvo
