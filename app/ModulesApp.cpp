// The modules of the application library, in initialisation order. A unit
// with an initialisation or finalisation declares its functions in its header
// and is listed here.
#include "app/ModulesApp.h"

#include "app/base/ApplicationVarnholt.h"
#include "app/base/ChangementDeLangue.h"
#include "app/base/CmdLine.h"
#include "app/base/DictionnaireTraduction.h"
#include "app/base/DisqueInfos.h"
#include "app/base/GenreFichierExterne.h"
#include "app/base/InformationApplication.h"
#include "app/base/OptionsWrapper.h"
#include "app/base/PaysDistribution.h"
#include "app/base/Registre.h"
#include "app/base/TraceProtocole.h"
#include "app/services/ProxyAutoServiceInvocable.h"
#include "app/services/ServiceGestionProxies.h"
#include "app/services/ServiceInvocable.h"
#include "app/users/CryptageLoginMotDePasse.h"
#include "app/users/NetFormatterBaseUtilisateurs.h"
#include "core/persistence/Persistable.h"

namespace kvo {

std::span<const TModule> ModulesApp() {
  static const TModule modules[] = {
      {"DictionnaireTraduction", &InitialiserModule_DictionnaireTraduction, &FinaliserModule_DictionnaireTraduction},
      {"PaysDistribution", &InitialiserModule_PaysDistribution, nullptr},
      {"GenreFichierExterne", &InitialiserModule_GenreFichierExterne, nullptr},
      {"TraceProtocole", nullptr, &FinaliserModule_TraceProtocole},
      {"Registre", &InitialiserModule_Registre, &FinaliserModule_Registre},
      {"ApplicationVarnholt", nullptr, &FinaliserModule_ApplicationVarnholt},
      {"CryptageLoginMotDePasse", &InitialiserModule_CryptageLoginMotDePasse,
       &FinaliserModule_CryptageLoginMotDePasse},
      {"NetFormatterBaseUtilisateurs", &InitialiserModule_NetFormatterBaseUtilisateurs, nullptr},
      {"InformationApplication", &InitialiserModule_InformationApplication, nullptr},
      {"DisqueInfos", &InitialiserModule_DisqueInfos, nullptr},
      {"CmdLine", &InitialiserModule_CmdLine, nullptr},
      {"ModeCommitApplication", &InitialiserModule_ModeCommitApplication, nullptr},
      {"ChangementDeLangue", nullptr, &FinaliserModule_ChangementDeLangue},
      {"SerialisateursParametres", &InitialiserModule_SerialisateursParametres, nullptr},
      {"ProxyGeneriqueServiceInvocable", &InitialiserModule_ProxyGeneriqueServiceInvocable, nullptr},
      {"ProxyAutoServiceInvocable", &InitialiserModule_ProxyAutoServiceInvocable, nullptr},
      {"ServiceInvocable", &InitialiserModule_ServiceInvocable, nullptr},
      {"OptionsWrapper", &InitialiserModule_OptionsWrapper, nullptr},
  };
  return modules;
}

}  // namespace kvo
