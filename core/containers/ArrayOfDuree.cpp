#include "core/containers/ArrayOfDuree.h"

namespace kvo {

template class ARRAY_Classe<TMethodesDuree>;

}  // namespace kvo
