#pragma once
// The named parameters of the program's command line ("-Nom=valeur" or
// "-Nom valeur", names without regard to case). The application layer
// registers the implementation over the program's arguments at start-up;
// without one no parameter is given.
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(ICmdLine, IInterface, "{70CDDF0B-1B92-4711-8798-37EF9F3F6443}")
  // True when the parameter is given, its value (maybe empty) in AValeur.
  virtual bool ValeurParam(const QString& ANom, QString& AValeur) = 0;
};

inline IPtr<ICmdLine> GetCmdLine() { return ExtensionDe<ICmdLine>(); }

inline bool ValeurParamCmdLine(const QString& ANom, QString& AValeur) {
  AValeur.clear();
  IPtr<ICmdLine> ligne = GetCmdLine();
  return ligne && ligne->ValeurParam(ANom, AValeur);
}

}  // namespace kvo
