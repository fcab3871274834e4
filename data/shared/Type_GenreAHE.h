#pragma once
// The kind of an activity outside teaching: of the establishment or of the academy.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreAHE, uint8_t, Etablissement, Academie)

}  // namespace kvo
