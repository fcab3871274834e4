#pragma once
// Lists of object references. The list never frees its objects.
#include "core/containers/TemplateListe.h"
#include "core/rtl/Object.h"

namespace kvo {

extern template class TStockagePartage<TObject*>;
extern template class TEMPLATE_LISTE<TObject*>;
using ListeObjet = TEMPLATE_LISTE<TObject*>;

}  // namespace kvo
