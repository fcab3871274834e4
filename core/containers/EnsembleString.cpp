#include "core/containers/EnsembleString.h"

namespace kvo {

template class TEMPLATE_ENSEMBLE<QString>;

}  // namespace kvo
