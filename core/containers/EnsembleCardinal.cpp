#include "core/containers/EnsembleCardinal.h"

namespace kvo {

template class TEMPLATE_ENSEMBLE<uint32_t>;

}  // namespace kvo
