#include "core/containers/EnsembleInteger.h"

namespace kvo {

template class TEMPLATE_ENSEMBLE<int32_t>;

}  // namespace kvo
