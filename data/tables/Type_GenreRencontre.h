#pragma once
// The kinds of element a meeting unavailability map belongs to; the base's
// kind registry gives the table of each (none for GR_Aucun).
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreRencontre, uint8_t, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre)

}  // namespace kvo
