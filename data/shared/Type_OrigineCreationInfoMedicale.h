#pragma once
// How a medical information item came to exist: the user's, or one of the
// twenty-three built-in items (values 1 to 23).
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationInfoMedicale, uint8_t, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos, OCIFM_Pre_Vaccin_BCG,
         OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR, OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide,
         OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
         OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces,
         OCIFM_Pre_Allergene_Acariens, OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
         OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline,
         OCIFM_Pre_Allergene_Cortisone, OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
         OCIFM_Pre_Restriction_Vegetarien)

}  // namespace kvo
