#include "data/shared/TableTav_Situation.h"

namespace kvo {

template class TXiClientServeur<TypeSituation>;

}  // namespace kvo
