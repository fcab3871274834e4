#include "core/containers/AssociationClasseObjet.h"

namespace kvo {

template class TEMPLATE_ASSOC<TClass, TObject*>;

}  // namespace kvo
