// The modules of the core library, in initialisation order. A unit with an
// initialisation or finalisation declares its functions in its header and is
// listed here.
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesCore() {
  static const TModule modules[] = {
      // First listed, finalised last: the class singletons go after every unit.
      {"ObjetInterfacable", nullptr, &TClasseFinalisable::FinaliserClasses},
  };
  return modules;
}

}  // namespace kvo
