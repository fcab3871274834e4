#include "data/shared/TableTav_RegimeEleve.h"

namespace kvo {

template class TXiClientServeur<TypeRegimeEleve>;

}  // namespace kvo
