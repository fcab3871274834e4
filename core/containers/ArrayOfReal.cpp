#include "core/containers/ArrayOfReal.h"

namespace kvo {

template class ARRAY_Classe<TMethodesReal>;

}  // namespace kvo
