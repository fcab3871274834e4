#pragma once
// What the rest of the program asks of the user-base manager, until the user
// base itself is built: whether the base runs with a single profile (its
// consultation users then lose transversal right 146), and the login of the
// built-in administrator.
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IGestionBaseUtilisateurs, IInterface, "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}")
  // True when the user base is in its single-profile mode.
  virtual bool EstEnModeMonoProfil() = 0;
};

// The registered manager; nil when none is.
inline IPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() { return ExtensionDe<IGestionBaseUtilisateurs>(); }

// The built-in administrator's login (a login, not a secret).
inline QString LoginSuperUtilisateur() { return QStringLiteral("SPR"); }

}  // namespace kvo
