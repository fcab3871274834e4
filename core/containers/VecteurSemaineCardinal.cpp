#include "core/containers/VecteurSemaineCardinal.h"

namespace kvo {

template class TEMPLATE_VECTEUR<uint32_t>;
template class TEMPLATE_LISTE_VECTEURS<TVecteurSemaineCardinal>;

}  // namespace kvo
