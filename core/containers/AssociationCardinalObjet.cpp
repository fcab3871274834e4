#include "core/containers/AssociationCardinalObjet.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, TObject*>;

}  // namespace kvo
