#pragma once
// The modules of the data library, in initialisation order, run after
// ModulesCore() and ModulesApp() by a program that links the library.
#include <span>

#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesData();

}  // namespace kvo
