#pragma once
// The kinds of people a class council calls or that may be unavailable for
// it; a participant is always named by its kind and its number in the
// table of that kind (the base's kind registry).
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeGenreParticipantConseil, uint8_t, pcProfesseur, pcPresident, pcEleve, pcParentDEleve, pcAutre)
using TypeGenresParticipantConseil = TSet<TypeGenreParticipantConseil>;

}  // namespace kvo
