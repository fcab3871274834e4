// The modules of the core library, in initialisation order. A unit with an
// initialisation or finalisation declares its functions in its header and is
// listed here.
#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesCore() {
  static const TModule modules[] = {
      {"Runtime", nullptr, nullptr},
  };
  return modules;
}

}  // namespace kvo
