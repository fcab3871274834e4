#include "core/containers/ListeObjet.h"

namespace kvo {

template class TStockagePartage<TObject*>;
template class TEMPLATE_LISTE<TObject*>;

}  // namespace kvo
