#pragma once
// Whether the drive of a path can be used, asked before a base is written.
// The application layer registers the implementation over the system's
// drives at start-up; without one every drive counts as ready.
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IDisqueInfos, IInterface, "{B9F64B24-7B91-4C51-8229-5748D09D6E8D}")
  // AEstLecteur: the text is already a drive. AMessage (when given) receives
  // the reason when the drive is not ready.
  virtual bool LeDisqueEstPret(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage) = 0;
};

inline IPtr<IDisqueInfos> GetDisqueInfos() { return ExtensionDe<IDisqueInfos>(); }

inline bool LeDisqueEstPret(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage = nullptr) {
  IPtr<IDisqueInfos> disques = GetDisqueInfos();
  return !disques || disques->LeDisqueEstPret(ALecteurOuPath, AEstLecteur, AMessage);
}

}  // namespace kvo
