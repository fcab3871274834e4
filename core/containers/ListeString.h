#pragma once
// Lists of strings; natural order ordinal by UTF-16 code units.
#include "core/containers/TemplateListe.h"

namespace kvo {

extern template class TStockagePartage<QString>;
extern template class TEMPLATE_LISTE<QString>;
using ListeString = TEMPLATE_LISTE<QString>;

}  // namespace kvo
