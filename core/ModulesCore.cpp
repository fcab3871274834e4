// The modules of the core library, in initialisation order. A unit with an
// initialisation or finalisation declares its functions in its header and is
// listed here.
#include "core/containers/ArrayOfNumero.h"
#include "core/containers/InfosGlobales.h"
#include "core/objects/ChaineCourte.h"
#include "core/objects/Formatter.h"
#include "core/objects/MethodesValeurs.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Parametres.h"
#include "core/objects/Resultat.h"
#include "core/objects/ServicesApplication.h"
#include "core/objects/Traduction.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/Interlocuteur.h"
#include "core/persistence/OrdreReseau.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "core/persistence/ResultatsBase.h"
#include "core/rtl/Modules.h"

namespace kvo {

std::span<const TModule> ModulesCore() {
  static const TModule modules[] = {
      // First listed, finalised last: the class singletons go after every unit.
      {"ObjetInterfacable", nullptr, &TClasseFinalisable::FinaliserClasses},
      {"Formatter", &InitialiserModule_Formatter, &FinaliserModule_Formatter},
      {"ObjetSerialisable", &InitialiserModule_ObjetSerialisable, nullptr},
      {"Resultat", &InitialiserModule_Resultat, nullptr},
      {"ExceptionsNet", &InitialiserModule_ExceptionsNet, nullptr},
      {"MethodesValeurs", &InitialiserModule_MethodesValeurs, nullptr},
      {"Parametres", &InitialiserModule_Parametres, nullptr},
      {"ArrayOfNumero", &InitialiserModule_ArrayOfNumero, nullptr},
      {"InfosGlobales", &InitialiserModule_InfosGlobales, &FinaliserModule_InfosGlobales},
      {"ChaineCourte", &InitialiserModule_ChaineCourte, nullptr},
      {"Interlocuteur", &InitialiserModule_Interlocuteur, &FinaliserModule_Interlocuteur},
      {"OrdreReseau", &InitialiserModule_OrdreReseau, nullptr},
      {"CommandeModification", &InitialiserModule_CommandeModification, nullptr},
      {"ProxiesServicesInvocables", &InitialiserModule_ProxiesServicesInvocables, nullptr},
      {"ResultatsBase", &InitialiserModule_ResultatsBase, nullptr},
      // Last of the core, so first of the program after it: the idle services
      // outlive every unit above that registers one.
      {"ServicesApplication", &InitialiserModule_ServicesApplication, &FinaliserModule_ServicesApplication},
      // The translation table outlives the application's dictionary that fills it.
      {"Traduction", nullptr, &FinaliserModule_Traduction},
  };
  return modules;
}

}  // namespace kvo
