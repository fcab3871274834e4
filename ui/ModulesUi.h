#pragma once
// The modules of the user-interface library, in initialisation order, run
// after those of the layers below by a program that links the library.
#include <span>

#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesUi();

}  // namespace kvo
