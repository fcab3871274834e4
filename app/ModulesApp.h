#pragma once
// The modules of the application library, in initialisation order, run after
// ModulesCore(). Among them, the implementations of the services the
// foundations declare register themselves in the extension registry.
#include <span>

#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesApp();

}  // namespace kvo
