#pragma once
// Unit initialisation and finalisation, run explicitly (never by static
// constructors, whose order across files is undefined and which static
// libraries drop). Each library keeps an ordered list of its modules; the
// program runs the lists in order at start and finalises in reverse at end.
#include <span>

namespace kvo {

struct TModule {
  const char* Nom;
  void (*Initialiser)();  // may be null
  void (*Finaliser)();    // may be null; exceptions are swallowed
};

// Runs the initialisations of the given lists, in order, once each; a second
// call before FinaliserModules does nothing.
void InitialiserModules(std::initializer_list<std::span<const TModule>> AListes);
// Runs the finalisations of the modules initialised so far, last first.
void FinaliserModules() noexcept;
bool ModulesInitialises();

// The modules of the core library; each higher library declares its own list
// (ModulesApp(), ModulesData()...) and the program runs them in layer order.
std::span<const TModule> ModulesCore();

}  // namespace kvo
