#include "data/shared/TableTav_Profession.h"

namespace kvo {

template class TXiClientServeur<TypeProfession>;

}  // namespace kvo
