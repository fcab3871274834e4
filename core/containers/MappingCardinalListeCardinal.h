#pragma once
// Cardinal keys to lists of Cardinals; values ordered by count, then item by item.
#include <cstdint>

#include "core/containers/ListeCardinal.h"
#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<uint32_t, ListeCardinal, TTraitsElement<uint32_t>,
                                       TTraitsCollectionMapping<ListeCardinal>>;
using MappingCardinalListeCardinal =
    TEMPLATE_MAPPING<uint32_t, ListeCardinal, TTraitsElement<uint32_t>, TTraitsCollectionMapping<ListeCardinal>>;

KVO_OPERATIONS_MAPPING(MappingCardinalListeCardinal)

}  // namespace kvo
