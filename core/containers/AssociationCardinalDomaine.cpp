#include "core/containers/AssociationCardinalDomaine.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;

}  // namespace kvo
