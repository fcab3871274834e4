#include "core/containers/AssociationObjetClasse.h"

namespace kvo {

template class TEMPLATE_ASSOC<TObject*, TClass>;

}  // namespace kvo
