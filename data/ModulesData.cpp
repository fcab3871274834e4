// The modules of the data library, in initialisation order. A unit with an
// initialisation or finalisation declares its functions in its header and is
// listed here.
#include "data/ModulesData.h"

#include "data/objects/BaseXiKVO.h"
#include "data/objects/CarteIdentiteBaseKVO.h"
#include "data/objects/DroitDeKVO.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/stored/WinFormatterKVO.h"

namespace kvo {

std::span<const TModule> ModulesData() {
  static const TModule modules[] = {
      {"WinFormatterKVO", &InitialiserModule_WinFormatterKVO, nullptr},
      {"BaseXiKVO", &InitialiserModule_BaseXiKVO, &FinaliserModule_BaseXiKVO},
      {"ResultatOperationTableau", &InitialiserModule_ResultatOperationTableau, nullptr},
      {"DroitDeKVO", &InitialiserModule_DroitDeKVO, &FinaliserModule_DroitDeKVO},
      {"CarteIdentiteBaseKVO", &InitialiserModule_CarteIdentiteBaseKVO, &FinaliserModule_CarteIdentiteBaseKVO},
  };
  return modules;
}

}  // namespace kvo
