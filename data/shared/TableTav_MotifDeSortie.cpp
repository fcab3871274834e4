#include "data/shared/TableTav_MotifDeSortie.h"

namespace kvo {

template class TXiClientServeur<TypeMotifDeSortie>;

}  // namespace kvo
