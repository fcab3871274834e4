#include "core/containers/ArrayOfClass.h"

namespace kvo {

template class ARRAY_Classe<TMethodesClass>;

}  // namespace kvo
