#pragma once
// What the commands on the open base ask of the windows above them: the main
// window (told after a save and before a close, and owner of the save
// command), the about box shown before a save-as, and the global module's
// list of archive folders. The windows register their implementations in
// the extension registry; without them the commands do without (the save
// command then saves the current base directly).
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IFenetrePrincipaleBase, IInterface, "{37611619-8C3A-4312-BE71-4976CFDA6447}")
  // After the base was saved.
  virtual void FaireSurSauvegardeBase() = 0;
  // Before the base is closed.
  virtual void FaireSurFermetureBase() = 0;
  // The main window's save command; true when saved.
  virtual bool Enregistrement() = 0;
  // Shows the about box of the base, modally, when the user's display
  // setting asks for it before a save-as.
  virtual void AfficherAProposAvantEnregistrerSous() = 0;
};

KVO_INTERFACE(IDossiersArchivage, IInterface, "{BF7FC2D8-6448-4A23-9ED6-18FFB2E6AC16}")
  // Records a folder where archives were written (without trailing delimiter).
  virtual void AjouterUnDossierDArchivage(const QString& ANomDossier) = 0;
};

inline IPtr<IFenetrePrincipaleBase> GetFenetrePrincipaleBase() { return ExtensionDe<IFenetrePrincipaleBase>(); }
inline IPtr<IDossiersArchivage> GetDossiersArchivage() { return ExtensionDe<IDossiersArchivage>(); }

}  // namespace kvo
