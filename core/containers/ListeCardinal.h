#pragma once
// Lists of Cardinal (article numbers, positions); natural order unsigned.
#include "core/containers/TemplateListe.h"

namespace kvo {

extern template class TStockagePartage<uint32_t>;
extern template class TEMPLATE_LISTE<uint32_t>;
using ListeCardinal = TEMPLATE_LISTE<uint32_t>;

}  // namespace kvo
