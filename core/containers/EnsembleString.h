#pragma once
// Sets of strings, ascending by UTF-16 code units.
#include "core/containers/ListeString.h"
#include "core/containers/TemplateEnsemble.h"

namespace kvo {

extern template class TEMPLATE_ENSEMBLE<QString>;
using EnsembleString = TEMPLATE_ENSEMBLE<QString>;

}  // namespace kvo
