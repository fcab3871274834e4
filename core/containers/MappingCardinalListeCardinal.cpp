#include "core/containers/MappingCardinalListeCardinal.h"

namespace kvo {

template class TEMPLATE_MAPPING<uint32_t, ListeCardinal, TTraitsElement<uint32_t>,
                                TTraitsCollectionMapping<ListeCardinal>>;

}  // namespace kvo
