#pragma once
// Sets of Cardinal, ascending unsigned.
#include "core/containers/ListeCardinal.h"
#include "core/containers/TemplateEnsemble.h"

namespace kvo {

extern template class TEMPLATE_ENSEMBLE<uint32_t>;
using EnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;

}  // namespace kvo
