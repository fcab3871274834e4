#pragma once
// The category of the entries of a pupil's file.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreCategorieDossier, uint8_t, CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun)

}  // namespace kvo
