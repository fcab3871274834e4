#pragma once
// Cardinal keys to Cardinal values.
#include <cstdint>

#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<uint32_t, uint32_t>;
using MappingCardinalCardinal = TEMPLATE_MAPPING<uint32_t, uint32_t>;

KVO_OPERATIONS_MAPPING(MappingCardinalCardinal)

}  // namespace kvo
