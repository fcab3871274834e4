#include "core/persistence/Persistable.h"

#include "core/objects/DictionnaireExtensions.h"

namespace kvo {

IPtr<IModeCommitApplication> GetModeCommitApplication() { return ExtensionDe<IModeCommitApplication>(); }

TypeModeCommit TPersistable::GetModeCommit() const {
  if (!FEstPersistant) return TypeModeCommit::cCommitLocal;
  IPtr<IModeCommitApplication> mode = GetModeCommitApplication();
  return mode ? mode->GetModeCommit() : TypeModeCommit::cCommitInterdit;
}

void InitialiserModule_ModeCommitApplication() {
  if (!GetModeCommitApplication())
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       IPtr<IModeCommitApplication>(Create<TModeCommitApplication>()).get());
}

}  // namespace kvo
