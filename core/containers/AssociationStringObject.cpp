#include "core/containers/AssociationStringObject.h"

namespace kvo {

template class TEMPLATE_ASSOC<QString, TObject*>;

}  // namespace kvo
