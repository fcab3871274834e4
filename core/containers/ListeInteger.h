#pragma once
// Lists of Integer; natural order signed (SortedIndex sorts positions by it).
#include "core/containers/TemplateListe.h"

namespace kvo {

extern template class TStockagePartage<int32_t>;
extern template class TEMPLATE_LISTE<int32_t>;
using ListeInteger = TEMPLATE_LISTE<int32_t>;

}  // namespace kvo
