#include "core/objects/ObjetInterfacable.h"

#include <QDebug>
#include <algorithm>
#include <exception>
#include <memory>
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

void TObjetInterfacable::RelacherSansLiberer() noexcept {
  if (FConteneur)
    FConteneur->Release();
  else
    --FCompteurReferences;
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

// --- TListeObjetsInterfacable

TListeObjetsInterfacable::~TListeObjetsInterfacable() {
  // The container goes first; the items go with the inherited list.
  FConteneur.reset();
}

int32_t TListeObjetsInterfacable::QueryInterface(const TGUID& AIID, void** AObj) {
  if (FConteneur) return FConteneur->QueryInterface(AIID, AObj);
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

// --- TObjetInterfacableExtensible

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (ChercherDansTable(AIID, AObj)) return true;
  if (!FAssociations) return false;
  auto it = FAssociations->find(AIID);
  if (it == FAssociations->end()) return false;
  it->second.Extension->AddRef();
  *AObj = it->second.Interface;
  return true;
}

bool TObjetInterfacableExtensible::AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!FAssociations) FAssociations = std::make_unique<std::unordered_map<TGUID, TExtension, TGUIDHash>>();
  if (!AExtension) return false;
  void* intf = nullptr;
  if (AExtension->QueryInterface(AGuid, &intf) != S_OK) return false;
  // The query's reference moves to this object once the extension is contained.
  if (FAssociations->contains(AGuid) || !AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this))) {
    AExtension->Release();
    return false;
  }
  (*FAssociations)[AGuid] = TExtension{intf, AExtension};
  // The query's reference now counts on this object; the table holds the
  // extension without counting, so drop it without freeing anything.
  RelacherSansLiberer();
  return true;
}

void TObjetInterfacableExtensible::BeforeDestruction() {
  inherited::BeforeDestruction();
  if (!FAssociations) return;
  // Each release reaches this object (its count goes 1 -> 0 without freeing it
  // again, destruction having begun) and frees a detached extension.
  auto associations = std::move(FAssociations);
  for (auto& [guid, extension] : *associations) {
    AddRef();
    extension.Extension->Release();
  }
}

// --- TCustomInstanciateur

IPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObject* o = Instancier();
  if (!o) return {};
  void* intf = nullptr;
  if (!o->ChercherInterface(IInterface::IID, &intf)) return {};
  return IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
}

// --- TClasseFinalisable

namespace {
std::unique_ptr<std::vector<TClass>> gClassesAFinaliser;
}

void TClasseFinalisable::AjouterClasse(TClass AClasse) {
  if (!gClassesAFinaliser) gClassesAFinaliser = std::make_unique<std::vector<TClass>>();
  for (TClass c : *gClassesAFinaliser)
    if (c == AClasse) return;
  gClassesAFinaliser->push_back(AClasse);
}

void TClasseFinalisable::EnleverClasse(TClass AClasse) {
  if (!gClassesAFinaliser) return;
  std::erase(*gClassesAFinaliser, AClasse);
}

bool TClasseFinalisable::EstEnregistree(TClass AClasse) {
  return gClassesAFinaliser && std::find(gClassesAFinaliser->begin(), gClassesAFinaliser->end(), AClasse) !=
                                   gClassesAFinaliser->end();
}

std::vector<TClass> TClasseFinalisable::EchangerClasses(std::vector<TClass> AClasses) {
  std::vector<TClass> avant = gClassesAFinaliser ? std::move(*gClassesAFinaliser) : std::vector<TClass>{};
  if (AClasses.empty())
    gClassesAFinaliser.reset();
  else
    gClassesAFinaliser = std::make_unique<std::vector<TClass>>(std::move(AClasses));
  return avant;
}

void TClasseFinalisable::FinaliserClasses() noexcept {
  if (!gClassesAFinaliser) return;
  const std::size_t limite = gClassesAFinaliser->size() + 101;
  for (std::size_t etapes = 0; !gClassesAFinaliser->empty() && etapes < limite; ++etapes) {
    TClass c = gClassesAFinaliser->front();
    gClassesAFinaliser->erase(gClassesAFinaliser->begin());
    if (!c->Finaliseur()) continue;
    try {
      c->Finaliseur()();
    } catch (const std::exception& e) {
      qWarning("Finalisation de %s : %s", c->Nom(), e.what());
    } catch (...) {
      qWarning("Finalisation de %s : exception", c->Nom());
    }
  }
  gClassesAFinaliser.reset();
}

}  // namespace kvo
