#include "data/shared/TableTav_Provenance.h"

namespace kvo {

template class TXiClientServeur<TypeProvenance>;

}  // namespace kvo
