#include "data/shared/TableTav_LienParente.h"

namespace kvo {

template class TXiClientServeur<TypeLienParente>;

}  // namespace kvo
