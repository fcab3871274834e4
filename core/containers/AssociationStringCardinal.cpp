#include "core/containers/AssociationStringCardinal.h"

namespace kvo {

template class TEMPLATE_ASSOC<QString, uint32_t>;

}  // namespace kvo
