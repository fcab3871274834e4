#pragma once
// TCmdLine: the named parameters of the program's command line.
//
// A parameter is written "-Nom=valeur" or "-Nom valeur" (the value is then
// the next argument, unless that one starts with "-"); "-Nom" alone carries an
// empty value. Names are compared without regard to case; the first
// occurrence wins; the program's own name (first argument) is never read.
//
//   QString dossier;
//   if (TCmdLine::ValeurParam(QStringLiteral("DllConvBase"), dossier)) ...
//
// The arguments are QCoreApplication::arguments() when there is an
// application, else none; tests fix their own list with DefinirArguments.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/objects/I_CmdLine.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {

class TCmdLine : public TClasseNonInstanciable {
  KVO_CLASS(TCmdLine, TClasseNonInstanciable)

 public:
  static bool ValeurParam(const QString& ANom, QString& AValeur);
  // The same over a given argument list (its first element is the program).
  static bool ValeurParamDans(const QStringList& AArguments, const QString& ANom, QString& AValeur);

  // Replaces the program's arguments until called again with nullopt.
  static void DefinirArguments(std::optional<QStringList> AArguments);
  static QStringList Arguments();
};

// The command line the foundations read (I_CmdLine.h), over TCmdLine.
class TImplCmdLine : public TObjetInterfacable, public ICmdLine {
  KVO_CLASS(TImplCmdLine, TObjetInterfacable)
  KVO_IMPLEMENTS(ICmdLine)

 public:
  TImplCmdLine() : TObjetInterfacable(true) {}
  bool ValeurParam(const QString& ANom, QString& AValeur) override { return TCmdLine::ValeurParam(ANom, AValeur); }

 protected:
  ~TImplCmdLine() override = default;
};

// Registers TImplCmdLine unless an implementation is registered already.
void InitialiserModule_CmdLine();

}  // namespace kvo
