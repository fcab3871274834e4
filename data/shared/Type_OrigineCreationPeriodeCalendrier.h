#pragma once
// How a calendar period came to exist: the user's, the whole year, or made
// for a calendar of a model.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationPeriodeCalendrier, uint8_t, OCPC_Utilisateur, OCPC_Pre_AnneeComplete, OCPC_Expl_Trimestriel,
         OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

}  // namespace kvo
