#pragma once
// Integer keys to Integer values (signed order).
#include <cstdint>

#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<int32_t, int32_t>;
using MappingIntegerInteger = TEMPLATE_MAPPING<int32_t, int32_t>;

KVO_OPERATIONS_MAPPING(MappingIntegerInteger)

}  // namespace kvo
