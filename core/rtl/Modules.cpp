#include "core/rtl/Modules.h"

#include <QDebug>
#include <exception>
#include <vector>

namespace kvo {

namespace {
std::vector<const TModule*>& Initialises() {
  static std::vector<const TModule*> liste;
  return liste;
}
bool gInitialises = false;
}  // namespace

void InitialiserModules(std::initializer_list<std::span<const TModule>> AListes) {
  if (gInitialises) return;
  gInitialises = true;
  for (const auto& liste : AListes)
    for (const TModule& m : liste) {
      Initialises().push_back(&m);  // finalised even when its initialisation raised half-way
      if (m.Initialiser) m.Initialiser();
    }
}

void FinaliserModules() noexcept {
  auto& liste = Initialises();
  while (!liste.empty()) {
    const TModule* m = liste.back();
    liste.pop_back();
    if (!m->Finaliser) continue;
    try {
      m->Finaliser();
    } catch (const std::exception& e) {
      qWarning("Finalisation du module %s : %s", m->Nom, e.what());
    } catch (...) {
      qWarning("Finalisation du module %s : exception", m->Nom);
    }
  }
  gInitialises = false;
}

bool ModulesInitialises() { return gInitialises; }

}  // namespace kvo
