#pragma once
// The kind of a medical information item.
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreInfoMedicale, uint8_t, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

}  // namespace kvo
