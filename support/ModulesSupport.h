#pragma once
// The modules of the support tools, in initialisation order, run after the
// lists of the layers below them.
#include <span>

#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesSupport();

}  // namespace kvo
