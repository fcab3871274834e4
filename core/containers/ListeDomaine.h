#pragma once
// Lists of week domains, compared only for equality.
#include "core/containers/TemplateListe.h"
#include "core/objects/Domaine.h"

namespace kvo {

extern template class TStockagePartage<TypeDomaine>;
extern template class TEMPLATE_LISTE<TypeDomaine, TTraitsEgalite<TypeDomaine>>;
using ListeDomaine = TEMPLATE_LISTE<TypeDomaine, TTraitsEgalite<TypeDomaine>>;

}  // namespace kvo
