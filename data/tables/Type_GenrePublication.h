#pragma once
// How a resource's timetable was published.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenrePublication, uint8_t, gpKvoImpression, gpKvoHTML, gpKvoActualiseHTML)

}  // namespace kvo
