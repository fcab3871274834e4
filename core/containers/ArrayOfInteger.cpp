#include "core/containers/ArrayOfInteger.h"

namespace kvo {

template class ARRAY_Classe<TMethodesInteger>;

}  // namespace kvo
