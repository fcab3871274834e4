#include "data/shared/TableTav_NatureSupport.h"

namespace kvo {

template class TXiClientServeur<TypeNatureSupport>;

}  // namespace kvo
