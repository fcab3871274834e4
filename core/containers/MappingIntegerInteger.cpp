#include "core/containers/MappingIntegerInteger.h"

namespace kvo {

template class TEMPLATE_MAPPING<int32_t, int32_t>;

}  // namespace kvo
