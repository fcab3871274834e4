#include "core/objects/ObjetInterfacable.h"

#include <utility>

namespace kvo {

TObjetInterfacable::TObjetInterfacable(bool ADetacher) : FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ADetacher)
    : FConteneur(AConteneur), FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::~TObjetInterfacable() {
  FConteneur = nullptr;
  if (FSignalDestruction) *FSignalDestruction = true;
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObj) {
  if (FConteneur) return FConteneur->QueryInterface(AIID, AObj);
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::AddRef() {
  if (FConteneur) return FConteneur->AddRef();
  return ++FCompteurReferences;
}

int32_t TObjetInterfacable::Release() noexcept {
  int32_t resultat;
  if (FConteneur) {
    // The container's last release may destroy the container and, through it,
    // this object: the destructor raises the flag, and then nothing here may
    // touch the object again.
    bool detruit = false;
    bool* precedent = std::exchange(FSignalDestruction, &detruit);
    try {
      resultat = FConteneur->Release();
    } catch (...) {
      resultat = -1;
    }
    if (detruit) {
      if (precedent) *precedent = true;
      return resultat;
    }
    FSignalDestruction = precedent;
  } else {
    resultat = --FCompteurReferences;
  }
  if (resultat == 0 && FDetruireSiNonReference && FConstruit) Free();
  return resultat;
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  if (AConteneur)
    for (int32_t i = 0; i < FCompteurReferences; ++i) AConteneur->AddRef();
  FCompteurReferences = 0;
  return true;
}

void TObjetInterfacable::Detacher() {
  if (FConteneur || FCompteurReferences != 0)
    FDetruireSiNonReference = true;
  else
    Free();
}

void TObjetInterfacable::AfterConstruction() {
  FConstruit = true;
  inherited::AfterConstruction();
}

void TObjetInterfacable::BeforeDestruction() {
  inherited::BeforeDestruction();
  FDestructionEnCours = true;
  FDetruireSiNonReference = false;
}

}  // namespace kvo
