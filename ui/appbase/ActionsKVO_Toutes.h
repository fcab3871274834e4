#pragma once
// The command table's menu-state update, an idle service (S_Defaut, PS_2,
// active from its creation): each pass refreshes the menu states and runs at
// most one deferred processing of the main interfacer, the oldest, when the
// table allows it and none is already running; the processing is removed
// afterwards, also when it raised.
//
//   Owned<TActionsKVO_Toutes> actions(Create<TActionsKVO_Toutes>());   // registered until freed
//   actions->ActualiserEtats = [this] { ... };
#include <functional>

#include "core/objects/ServicesApplication.h"

namespace kvo {

class TActionsKVO_Toutes : public TServiceVarnholt {
  KVO_CLASS(TActionsKVO_Toutes, TServiceVarnholt)

 public:
  TActionsKVO_Toutes();
  void AfterConstruction() override;

  void MiseAJourMenu();

  // The table's own guard: no deferred processing runs while it is false.
  bool FMiseAJourAutorisee = true;
  // Refreshes the enabled and checked states of the commands.
  std::function<void()> ActualiserEtats;
  bool TraitementDiffereEnCours() const { return FTraitementEnCours; }

 protected:
  ~TActionsKVO_Toutes() override = default;
  void TraiterService(IPtr<IErreur>& AErreur) override;

 private:
  bool FTraitementEnCours = false;
};

}  // namespace kvo
