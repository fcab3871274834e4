#include "core/containers/ArrayOfString.h"

namespace kvo {

template class ARRAY_Classe<TMethodesString>;

}  // namespace kvo
