#pragma once
// The origins of levels: the user's, then the seven predefined levels, whose
// ordinal is also their rank (1 to 7).
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationNiveau, uint8_t, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME,
         OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE)

// "", "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE".
QString LibelleNiveauPredefini(TypeOrigineCreationNiveau AOrigineCreation);

}  // namespace kvo
