// Program entry: runs the module initialisations of every layer, and (until
// the application start-up exists) prints the version, then finalises.
#include <cstdio>

#include "app/startup/ModulesProgramme.h"
#include "core/rtl/MemoireProgramme.h"

int main(int, char**) {
  kvo::ReglerMemoireProgramme();
  kvo::InitialiserModulesProgramme();
  std::printf("KVO %s\n", KVO_VERSION);
  kvo::FinaliserModulesProgramme();
  return 0;
}
