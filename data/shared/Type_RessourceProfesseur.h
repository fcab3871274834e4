#pragma once
// Where a VUV teacher comes from: the national personnel base ("EPP" in the
// STS-Web files) or a local declaration ("LOCAL").
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeRessourceProfesseur, uint8_t, RP_Epp, RP_Local)

}  // namespace kvo
