#pragma once
// How a link of an alternation to a calendar period came to exist.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationRAPCC, uint8_t, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
         OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
         OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

}  // namespace kvo
