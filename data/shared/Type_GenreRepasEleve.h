#pragma once
// The pupils' meals: midday and evening, and a set of them (one byte).
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeGenreRepasEleve, uint8_t, RepasMidi, RepasSoir)
using TypeRepasEleve = TSet<TypeGenreRepasEleve>;
static_assert(sizeof(TypeRepasEleve) == 1);

}  // namespace kvo
