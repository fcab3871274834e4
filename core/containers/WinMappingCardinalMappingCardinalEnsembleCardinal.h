#pragma once
// Cardinal keys to mappings of Cardinal keys to sets of Cardinals.
// Mappings have no order: this one is used without the inverse lookup; an
// absent key reads as an empty mapping without the inverse lookup.
#include <cstdint>

#include "core/containers/MappingCardinalEnsembleCardinal.h"
#include "core/containers/TemplateMapping.h"

namespace kvo {

extern template class TEMPLATE_MAPPING<uint32_t, MappingCardinalEnsembleCardinal, TTraitsElement<uint32_t>,
                                       TTraitsSansOrdre<MappingCardinalEnsembleCardinal>>;
using WinMappingCardinalMappingCardinalEnsembleCardinal =
    TEMPLATE_MAPPING<uint32_t, MappingCardinalEnsembleCardinal, TTraitsElement<uint32_t>,
                     TTraitsSansOrdre<MappingCardinalEnsembleCardinal>>;

KVO_OPERATIONS_MAPPING(WinMappingCardinalMappingCardinalEnsembleCardinal)

}  // namespace kvo
