#include "core/containers/ListeDomaine.h"

namespace kvo {

template class TStockagePartage<TypeDomaine>;
template class TEMPLATE_LISTE<TypeDomaine, TTraitsEgalite<TypeDomaine>>;

}  // namespace kvo
