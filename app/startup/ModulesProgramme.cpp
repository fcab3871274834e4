#include "app/startup/ModulesProgramme.h"

#include "app/ModulesApp.h"
#include "core/rtl/Modules.h"
#include "data/ModulesData.h"
#include "support/ModulesSupport.h"
#include "ui/ModulesUi.h"

namespace kvo {

void InitialiserModulesProgramme() {
  InitialiserModules({ModulesCore(), ModulesApp(), ModulesData(), ModulesUi(), ModulesSupport()});
}

void FinaliserModulesProgramme() noexcept { FinaliserModules(); }

}  // namespace kvo
