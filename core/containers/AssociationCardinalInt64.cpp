#include "core/containers/AssociationCardinalInt64.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, int64_t>;

}  // namespace kvo
