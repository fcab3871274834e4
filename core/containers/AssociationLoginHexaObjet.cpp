#include "core/containers/AssociationLoginHexaObjet.h"

namespace kvo {

template class TEMPLATE_ASSOC<QString, TObject*, TTraitsLoginHexa>;

}  // namespace kvo
