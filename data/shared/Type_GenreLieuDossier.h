#pragma once
// The kind of a place that an entry of a pupil's file names.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreLieuDossier, uint8_t, LD_Stage, LD_VieScolaire)

}  // namespace kvo
