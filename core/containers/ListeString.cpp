#include "core/containers/ListeString.h"

namespace kvo {

template class TStockagePartage<QString>;
template class TEMPLATE_LISTE<QString>;

}  // namespace kvo
