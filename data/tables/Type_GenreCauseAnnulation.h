#pragma once
// Why a course is cancelled on some weeks. Only an absence has a table
// behind its cause number.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreCauseAnnulation, uint8_t, gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence)

}  // namespace kvo
