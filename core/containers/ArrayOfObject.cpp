#include "core/containers/ArrayOfObject.h"

namespace kvo {

template class ARRAY_Classe<TMethodesObject>;

}  // namespace kvo
