#pragma once
// Sets of Integer, ascending signed.
#include "core/containers/ListeInteger.h"
#include "core/containers/TemplateEnsemble.h"

namespace kvo {

extern template class TEMPLATE_ENSEMBLE<int32_t>;
using EnsembleInteger = TEMPLATE_ENSEMBLE<int32_t>;

}  // namespace kvo
