#pragma once
// The control file of the user base: the ".profils" file itself, which holds
// the settings among the data, and journalises no modification (the base is
// written whole when saved).
#include "core/persistence/NetControleBase.h"

namespace kvo {

class TNetControleBaseUtilisateurs : public TNetControleBase {
  KVO_CLASS(TNetControleBaseUtilisateurs, TNetControleBase)

 public:
  using TNetControleBase::TNetControleBase;
  // The control file of the user base ANetBase (a TCreateControleBase).
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TClass AFormatterClass);

 protected:
  ~TNetControleBaseUtilisateurs() override = default;
};

}  // namespace kvo
