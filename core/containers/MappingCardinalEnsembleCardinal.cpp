#include "core/containers/MappingCardinalEnsembleCardinal.h"

namespace kvo {

template class TEMPLATE_MAPPING<uint32_t, EnsembleCardinal, TTraitsElement<uint32_t>,
                                TTraitsCollectionMapping<EnsembleCardinal>>;

}  // namespace kvo
