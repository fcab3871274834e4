#include "core/containers/ListeCardinal.h"

namespace kvo {

template class TStockagePartage<uint32_t>;
template class TEMPLATE_LISTE<uint32_t>;

}  // namespace kvo
