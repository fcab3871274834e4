#include "core/containers/ArrayOfInterface.h"

namespace kvo {

template class ARRAY_Classe<TMethodesInterface>;

}  // namespace kvo
