#include "core/containers/ArrayOfBooleen.h"

namespace kvo {

template class ARRAY_Classe<TMethodesBooleen>;

}  // namespace kvo
