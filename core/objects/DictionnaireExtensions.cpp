#include "core/objects/DictionnaireExtensions.h"

#include <utility>
#include <vector>

namespace kvo {

QString MessageDoublonsNonAutorises() { return QStringLiteral("Doublons non autorisés"); }

// --- TDictionnaireExtensions

TDictionnaireExtensions::~TDictionnaireExtensions() {
  // Released outside the map: a singleton's destructor may come back here.
  auto extensions = std::move(FExtensions);
  FExtensions.clear();
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  if (FExtensions.contains(AGuid)) throw EListError(MessageDoublonsNonAutorises());
  FExtensions.emplace(AGuid, IPtr<IInterface>(AInterface));
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
  for (const TGUID& g : AGuids) AjouterExtension(g, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? IPtr<IInterface>() : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // References are dropped only once the map is consistent again.
  std::vector<IPtr<IInterface>> retires;
  retires.push_back(std::move(it->second));
  FExtensions.erase(it);
  IInterface* objet = retires.front().get();
  if (!objet) return;
  for (auto i = FExtensions.begin(); i != FExtensions.end();) {
    if (i->second.get() == objet) {
      retires.push_back(std::move(i->second));
      i = FExtensions.erase(i);
    } else {
      ++i;
    }
  }
}

void TDictionnaireExtensions::ViderExtensions() {
  auto extensions = std::move(FExtensions);
  FExtensions.clear();
}

// --- TSingletonDictionnaireExtensions

namespace {
TDictionnaireExtensions* gDictionnaire = nullptr;
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
  if (!gDictionnaire) {
    gDictionnaire = Create<TDictionnaireExtensions>();
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return *gDictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuids, AInterface);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Dictionnaire().ViderExtensions(); }

bool TSingletonDictionnaireExtensions::Existe() { return gDictionnaire != nullptr; }

TDictionnaireExtensions* TSingletonDictionnaireExtensions::EchangerDictionnaire(TDictionnaireExtensions* ADictionnaire) {
  if (ADictionnaire) TClasseFinalisable::AjouterClasse(&StaticClass());
  return std::exchange(gDictionnaire, ADictionnaire);
}

void TSingletonDictionnaireExtensions::FinaliserClasse() {
  // Forgotten first: a singleton released here that asks the registry finds a
  // new, empty one, never the one being freed.
  TDictionnaireExtensions* d = gDictionnaire;
  gDictionnaire = nullptr;
  if (d) d->Free();
}

}  // namespace kvo
