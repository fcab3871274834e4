#pragma once
// Which timetable of a resource a modification stamp dates: the timetable
// itself or its updated form.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeGenreModificationRessource, uint8_t, gmrKvo, gmrKvoActualise)
using TypeGenresModificationRessource = TSet<TypeGenreModificationRessource>;

}  // namespace kvo
