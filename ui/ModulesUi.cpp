// The modules of the user-interface library, in initialisation order.
#include "ui/ModulesUi.h"

#include "ui/appbase/Interfaceurs.h"

namespace kvo {

std::span<const TModule> ModulesUi() {
  static const TModule modules[] = {
      {"Interfaceurs", &InitialiserModule_Interfaceurs, &FinaliserModule_Interfaceurs},
  };
  return modules;
}

}  // namespace kvo
