#pragma once
// The origin a competence pillar records (no rule derives from it).
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationPilier, uint8_t, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH, OCPIL_INFCOM,
         OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI)

}  // namespace kvo
