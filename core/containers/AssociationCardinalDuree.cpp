#include "core/containers/AssociationCardinalDuree.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, TypeDuree, TTraitsElement<uint32_t>, TTraitsDureeAssoc>;

}  // namespace kvo
