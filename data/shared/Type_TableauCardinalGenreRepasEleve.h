#pragma once
// A count per meal.
#include "data/shared/Type_GenreRepasEleve.h"

namespace kvo {

using TypeTableauCardinalGenreRepasEleve = TEnumArray<TypeGenreRepasEleve, uint32_t>;

}  // namespace kvo
