#pragma once
// The per-user settings the foundations write: the list of recently opened
// bases. The application layer registers the implementation over its
// settings at start-up; without one nothing is remembered.
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IRegistre, IInterface, "{8D917691-F031-4CC0-9807-110C04283B5A}")
  // Puts a base's path at the top of the recent list.
  virtual void AjouterBaseRecente(const QString& ANomFichier) = 0;
};

inline IPtr<IRegistre> GetRegistre() { return ExtensionDe<IRegistre>(); }

inline void AjouterBaseRecente(const QString& ANomFichier) {
  if (IPtr<IRegistre> registre = GetRegistre()) registre->AjouterBaseRecente(ANomFichier);
}

}  // namespace kvo
