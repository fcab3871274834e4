#include "data/shared/TableTav_ModaliteAffectation.h"

namespace kvo {

template class TXiClientServeur<TypeModaliteAffectation>;

}  // namespace kvo
