#include "core/containers/ArrayOfSingle.h"

namespace kvo {

template class ARRAY_Classe<TMethodesSingle>;

}  // namespace kvo
