// Program entry: runs the module initialisations, and (until the application
// start-up exists) prints the version, then finalises.
#include <cstdio>

#include "core/rtl/Modules.h"

int main(int, char**) {
  kvo::InitialiserModules({kvo::ModulesCore(), kvo::ModulesApp()});
  std::printf("KVO %s\n", KVO_VERSION);
  kvo::FinaliserModules();
  return 0;
}
