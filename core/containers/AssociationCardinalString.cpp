#include "core/containers/AssociationCardinalString.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, QString>;

}  // namespace kvo
