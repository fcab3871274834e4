#pragma once
// A flag per meal.
#include "data/shared/Type_GenreRepasEleve.h"

namespace kvo {

using TypeTableauBooleanGenreRepasEleve = TEnumArray<TypeGenreRepasEleve, bool>;

}  // namespace kvo
