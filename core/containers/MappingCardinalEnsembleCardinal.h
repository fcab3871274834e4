#pragma once
// Cardinal keys to sets of Cardinals; values ordered by count, then element by element.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<uint32_t, EnsembleCardinal, TTraitsElement<uint32_t>,
                                       TTraitsCollectionMapping<EnsembleCardinal>>;
using MappingCardinalEnsembleCardinal =
    TEMPLATE_MAPPING<uint32_t, EnsembleCardinal, TTraitsElement<uint32_t>, TTraitsCollectionMapping<EnsembleCardinal>>;

KVO_OPERATIONS_MAPPING(MappingCardinalEnsembleCardinal)

}  // namespace kvo
