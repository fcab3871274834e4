#pragma once
// TObjetInterfacable: the reference-counted root of objects reached through
// interfaces. "Detached" objects free themselves at their last release;
// "attached" ones live until their owner frees them. A contained object
// forwards its counting and its interface queries to its container, so both
// share one lifetime and one set of interfaces.
#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"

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

 private:
  int32_t FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;  // weak: never counted, never released
  bool FDetruireSiNonReference;
  bool FConstruit = false;
  bool FDestructionEnCours = false;
  bool* FSignalDestruction = nullptr;  // set while a release goes through the container
};

}  // namespace kvo
