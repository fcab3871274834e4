#include "core/containers/MappingCardinalCardinal.h"

namespace kvo {

template class TEMPLATE_MAPPING<uint32_t, uint32_t>;

}  // namespace kvo
