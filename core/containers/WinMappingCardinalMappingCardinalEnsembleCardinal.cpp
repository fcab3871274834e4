#include "core/containers/WinMappingCardinalMappingCardinalEnsembleCardinal.h"

namespace kvo {

template class TEMPLATE_MAPPING<uint32_t, MappingCardinalEnsembleCardinal, TTraitsElement<uint32_t>,
                                TTraitsSansOrdre<MappingCardinalEnsembleCardinal>>;

}  // namespace kvo
