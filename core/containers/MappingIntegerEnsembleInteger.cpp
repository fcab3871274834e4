#include "core/containers/MappingIntegerEnsembleInteger.h"

namespace kvo {

template class TEMPLATE_MAPPING<int32_t, EnsembleInteger, TTraitsElement<int32_t>,
                                TTraitsCollectionMapping<EnsembleInteger>>;

}  // namespace kvo
