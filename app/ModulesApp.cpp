// The modules of the application library, in initialisation order. A unit
// with an initialisation or finalisation declares its functions in its header
// and is listed here.
#include "app/base/ApplicationVarnholt.h"
#include "app/base/GenreFichierExterne.h"
#include "app/base/ChangementDeLangue.h"
#include "app/base/DictionnaireTraduction.h"
#include "app/base/Traduction.h"
#include "app/base/InformationApplication.h"
#include "app/base/PaysDistribution.h"
#include "app/base/Registre.h"
#include "app/base/ServicesApplication.h"
#include "app/base/TraceProtocole.h"
#include "app/users/NetFormatterBaseUtilisateurs.h"
#include "core/persistence/Persistable.h"
#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesApp() {
  static const TModule modules[] = {
      {"Traduction", nullptr, &FinaliserModule_Traduction},
      {"DictionnaireTraduction", &InitialiserModule_DictionnaireTraduction, &FinaliserModule_DictionnaireTraduction},
      {"PaysDistribution", &InitialiserModule_PaysDistribution, nullptr},
      {"GenreFichierExterne", &InitialiserModule_GenreFichierExterne, nullptr},
      {"TraceProtocole", nullptr, &FinaliserModule_TraceProtocole},
      {"ServicesApplication", &InitialiserModule_ServicesApplication, &FinaliserModule_ServicesApplication},
      {"Registre", nullptr, &FinaliserModule_Registre},
      {"ApplicationVarnholt", nullptr, &FinaliserModule_ApplicationVarnholt},
      {"NetFormatterBaseUtilisateurs", &InitialiserModule_NetFormatterBaseUtilisateurs, nullptr},
      {"InformationApplication", &InitialiserModule_InformationApplication, nullptr},
      {"ModeCommitApplication", &InitialiserModule_ModeCommitApplication, nullptr},
      {"ChangementDeLangue", nullptr, &FinaliserModule_ChangementDeLangue},
  };
  return modules;
}

}  // namespace kvo
