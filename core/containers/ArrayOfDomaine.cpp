#include "core/containers/ArrayOfDomaine.h"

namespace kvo {

template class ARRAY_Classe<TMethodesValeurDomaine>;

}  // namespace kvo
