#pragma once
// The application's commit mode: whether changes of persistent objects are
// committed here, by a distant server, or not at all. The application
// registers TModeCommitApplication (always cCommitLocal) at start-up when no
// other service is registered.
//
//   if (GetModeCommitApplication() == TypeModeCommit::cCommitLocal) ... write ...
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_ENUM(TypeModeCommit, uint8_t, cCommitLocal, cCommitDistant, cCommitInterdit)

KVO_INTERFACE(IModeCommitApplication, IInterface, "{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}")
  virtual TypeModeCommit GetModeCommit() = 0;
};

// The registered service; nil when none is.
IPtr<IModeCommitApplication> GetModeCommitApplication();

// Reference counted; commits here.
class TModeCommitApplication : public TObjetInterfacable, public IModeCommitApplication {
  KVO_CLASS(TModeCommitApplication, TObjetInterfacable)
  KVO_IMPLEMENTS(IModeCommitApplication)

 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitLocal; }

 protected:
  ~TModeCommitApplication() override = default;
};

// An object that may be persistent: a persistent one asks the application's
// commit mode, and may not commit when no service answers.
class TPersistable : public TObject {
  KVO_CLASS(TPersistable, TObject)

 public:
  explicit TPersistable(bool AEstPersistant) : FEstPersistant(AEstPersistant) {}
  bool EstPersistant() const { return FEstPersistant; }
  TypeModeCommit GetModeCommit() const;

 protected:
  ~TPersistable() override { FEstPersistant = false; }

  bool FEstPersistant;
};

// Registers TModeCommitApplication unless a commit-mode service exists.
void InitialiserModule_ModeCommitApplication();

}  // namespace kvo
