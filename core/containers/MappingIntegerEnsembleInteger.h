#pragma once
// Integer keys to sets of Integers; values ordered by count, then element by element.
#include <cstdint>

#include "core/containers/EnsembleInteger.h"
#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<int32_t, EnsembleInteger, TTraitsElement<int32_t>,
                                       TTraitsCollectionMapping<EnsembleInteger>>;
using MappingIntegerEnsembleInteger =
    TEMPLATE_MAPPING<int32_t, EnsembleInteger, TTraitsElement<int32_t>, TTraitsCollectionMapping<EnsembleInteger>>;

KVO_OPERATIONS_MAPPING(MappingIntegerEnsembleInteger)

}  // namespace kvo
