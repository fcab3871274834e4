#include "core/containers/ArrayOfDateTime.h"

namespace kvo {

template class ARRAY_Classe<TMethodesDateTime>;

}  // namespace kvo
