#include "core/containers/AssociationClasseClasse.h"

namespace kvo {

template class TEMPLATE_ASSOC<TClass, TClass>;

}  // namespace kvo
