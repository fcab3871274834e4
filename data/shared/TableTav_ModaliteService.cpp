#include "data/shared/TableTav_ModaliteService.h"

namespace kvo {

template class TXiClientServeur<TypeModaliteService>;

}  // namespace kvo
