#include "core/containers/ArrayOfInt64.h"

namespace kvo {

template class ARRAY_Classe<TMethodesInt64>;

}  // namespace kvo
