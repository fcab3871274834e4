#pragma once
// TObjetInterfacable: the reference-counted root of objects reached through
// interfaces. "Detached" objects free themselves at their last release;
// "attached" ones live until their owner frees them. A contained object
// forwards its counting and its interface queries to its container, so both
// share one lifetime and one set of interfaces.
#include <unordered_map>
#include <vector>

#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"
#include "core/rtl/ObjectList.h"

namespace kvo {

KVO_INTERFACE(IAvecConteneur, IInterface, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
  // False, changing nothing, when a container is already set.
  virtual bool SetConteneur(IInterface* AConteneur) = 0;
};

class TObjetInterfacable : public TObject, public IAvecConteneur {
  KVO_CLASS(TObjetInterfacable, TObject)
  KVO_IMPLEMENTS(IAvecConteneur)

 public:
  explicit TObjetInterfacable(bool ADetacher);                    // Create
  TObjetInterfacable(IInterface* AConteneur, bool ADetacher);     // CreateAvecConteneur

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t AddRef() override;
  int32_t Release() noexcept override;
  bool SetConteneur(IInterface* AConteneur) override;

  // Hands an attached object over to reference counting; frees it at once when
  // nothing references it.
  void Detacher();

  int32_t CompteurReferences() const { return FCompteurReferences; }
  IInterface* Conteneur() const { return FConteneur; }
  bool EstDetache() const { return FDetruireSiNonReference; }
  bool DestructionEnCours() const { return FDestructionEnCours; }

  void AfterConstruction() override;
  void BeforeDestruction() override;

 protected:
  ~TObjetInterfacable() override;
  // Drops one reference without the last-release freeing.
  void RelacherSansLiberer() noexcept;

 private:
  int32_t FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;  // weak: never counted, never released
  bool FDetruireSiNonReference;
  bool FConstruit = false;
  bool FDestructionEnCours = false;
  bool* FSignalDestruction = nullptr;  // set while a release goes through the container
};

// An object list reached through interfaces but owned by whoever created it:
// AddRef and Release count nothing. Queries go to the container when there is
// one, which the list holds with a counted reference.
class TListeObjetsInterfacable : public TObjectList, public virtual IInterface {
  KVO_CLASS(TListeObjetsInterfacable, TObjectList)
  KVO_IMPLEMENTS(IInterface)

 public:
  explicit TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur = nullptr)
      : TObjectList(ATenirListe), FConteneur(AConteneur) {}

  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }

  IInterface* Conteneur() const { return FConteneur.get(); }

 protected:
  ~TListeObjetsInterfacable() override;

 private:
  IPtr<IInterface> FConteneur;
};

// An interfaced object whose interfaces can be extended at run time: an
// extension added under a GUID lives as long as its owner and is found through
// the owner's QueryInterface.
KVO_INTERFACE(IInterfaceExtensible, IInterface, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
  virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
  KVO_CLASS(TObjetInterfacableExtensible, TObjetInterfacable)
  KVO_INTERFACE_TABLE(IInterfaceExtensible)

 public:
  using TObjetInterfacable::TObjetInterfacable;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // Succeeds when the extension supports AGuid, AGuid is free here and the
  // extension had no container yet.
  bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override;

  void BeforeDestruction() override;

 private:
  // Each extension's interface under its GUID (exactly what QueryInterface
  // answers) and the extension itself, for counting; not counted here.
  struct TExtension {
    void* Interface;
    IAvecConteneur* Extension;
  };
  std::unique_ptr<std::unordered_map<TGUID, TExtension, TGUIDHash>> FAssociations;
};

// Base of factory objects; always detached.
KVO_INTERFACE(IInstanciateur, IInterface, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
  virtual TObject* Instancier() = 0;
  virtual IPtr<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public TObjetInterfacable, public IInstanciateur {
  KVO_CLASS(TCustomInstanciateur, TObjetInterfacable)
  KVO_IMPLEMENTS(IInstanciateur)

 public:
  explicit TCustomInstanciateur(TClass AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}
  TClass Classe() const { return FClasse; }
  IPtr<IInterface> InstancierInterface() override;

 protected:
  TClass FClasse;
};

// Base of classes used only through their class operations.
class TClasseNonInstanciable : public TObject {
  KVO_CLASS(TClasseNonInstanciable, TObject)
};

// Program-end finalisation of class singletons: a class registers itself
// (its TClassInfo carries its static FinaliserClasse) and is finalised once,
// oldest registration first, when the list's module is finalised.
class TClasseFinalisable : public TClasseNonInstanciable {
  KVO_CLASS(TClasseFinalisable, TClasseNonInstanciable)

 public:
  static void AjouterClasse(TClass AClasse);
  static void EnleverClasse(TClass AClasse);
  static bool EstEnregistree(TClass AClasse);
  // Runs the finalisers; stops after N + 101 steps (N = classes listed at the
  // start) so that a finaliser registering classes again cannot loop forever.
  static void FinaliserClasses() noexcept;
  // Puts AClasses in place of the listed classes and answers those: a test
  // works on registrations of its own and gives the program's back after.
  static std::vector<TClass> EchangerClasses(std::vector<TClass> AClasses);
};

}  // namespace kvo
