#pragma once
// How an actor of a pupil's record came to exist: the user's, or one of the
// three example actors.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationActeurDossier, uint8_t, OCAD_Utilisateur, OCAD_Expl_LEleve, OCAD_Expl_UnProfesseur,
         OCAD_Expl_UnAutreEleve)

}  // namespace kvo
