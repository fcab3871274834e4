#include "data/shared/TableTav_ConversionQrn.h"

namespace kvo {

template class TXiClientServeur<TypeEnumerationQRNAvant11_0_0>;
template class TXiClientServeur<TypeTexteQrnAvant1200>;

}  // namespace kvo
