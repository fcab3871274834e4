#pragma once
// Which duration of the forecast services applies: the whole class's, the
// split class's, the reduced headcount's.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeGenreDureePrev, uint8_t, gdpClasse, gdpDedoublee, gdpReduite)
using TypeGenresDureePrev = TSet<TypeGenreDureePrev>;

}  // namespace kvo
