#include "core/containers/AssociationInt64Objet.h"

namespace kvo {

template class TEMPLATE_ASSOC<int64_t, TObject*>;

}  // namespace kvo
