#include "core/containers/ListePlaceEtDuree.h"

namespace kvo {

template class TStockagePartage<TypePlaceEtDuree>;
template class TEMPLATE_LISTE<TypePlaceEtDuree, TTraitsEgalite<TypePlaceEtDuree>>;

}  // namespace kvo
