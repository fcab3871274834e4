// The modules of the support tools, in initialisation order. A unit with an
// initialisation or finalisation declares its functions in its header and is
// listed here.
#include "support/ModulesSupport.h"

#include "support/CompresseurAbZipper.h"

namespace kvo {

std::span<const TModule> ModulesSupport() {
  static const TModule modules[] = {
      {"CompresseurAbZipper", &InitialiserModule_CompresseurAbZipper, nullptr},
  };
  return modules;
}

}  // namespace kvo
