#include "core/containers/AssociationCardinalCardinal.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, uint32_t>;

}  // namespace kvo
