#include "data/shared/TableTav_Grade.h"

namespace kvo {

template class TXiClientServeur<TypeGrade>;

}  // namespace kvo
