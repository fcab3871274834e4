#include "core/containers/VecteurSemaineInteger.h"

#include <limits>

namespace kvo {

template class TEMPLATE_VECTEUR<int32_t>;
template class TEMPLATE_LISTE_VECTEURS<TVecteurSemaineInteger>;

int32_t TVecteurSemaineInteger::ValeurMax(const TypeDomaine& AIndices) const {
  int32_t r = std::numeric_limits<int32_t>::min();
  for (int32_t w : AIndices)
    if (Case(w) > r) r = Case(w);
  return r;
}

}  // namespace kvo
