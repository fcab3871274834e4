#pragma once
// The school years a pupil's yearly records are kept for: the current one
// and the previous one.
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeGenreAnnee, uint8_t, IA_EnCours, IA_Precedente)
using TypeGenresAnnees = TSet<TypeGenreAnnee>;

}  // namespace kvo
