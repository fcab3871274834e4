#include "core/containers/ListeInteger.h"

namespace kvo {

template class TStockagePartage<int32_t>;
template class TEMPLATE_LISTE<int32_t>;

}  // namespace kvo
