// Program entry: runs the module initialisations, and (until the application
// start-up exists) prints the version, then finalises.
#include <cstdio>

#include "core/rtl/Modules.h"
#include "data/ModulesData.h"

int main(int, char**) {
  kvo::InitialiserModules({kvo::ModulesCore(), kvo::ModulesApp(), kvo::ModulesData()});
  std::printf("KVO %s\n", KVO_VERSION);
  kvo::FinaliserModules();
  return 0;
}
