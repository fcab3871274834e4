#include "data/shared/TableTav_StatutEleve.h"

namespace kvo {

template class TXiClientServeur<TypeStatutEleve>;

}  // namespace kvo
