#include "app/base/CmdLine.h"

#include <QCoreApplication>

#include "core/rtl/Strings.h"

namespace kvo {

namespace {
// Read and written on the user-interface thread only.
std::optional<QStringList>& ArgumentsDefinis() {
  static std::optional<QStringList> arguments;
  return arguments;
}
}  // namespace

void TCmdLine::DefinirArguments(std::optional<QStringList> AArguments) { ArgumentsDefinis() = std::move(AArguments); }

QStringList TCmdLine::Arguments() {
  if (ArgumentsDefinis()) return *ArgumentsDefinis();
  if (QCoreApplication::instance()) return QCoreApplication::arguments();
  return {};
}

bool TCmdLine::ValeurParam(const QString& ANom, QString& AValeur) {
  return ValeurParamDans(Arguments(), ANom, AValeur);
}

bool TCmdLine::ValeurParamDans(const QStringList& AArguments, const QString& ANom, QString& AValeur) {
  AValeur.clear();
  if (ANom.isEmpty()) return false;
  for (qsizetype i = 1; i < AArguments.size(); ++i) {
    const QString& a = AArguments[i];
    if (!a.startsWith(QLatin1Char('-'))) continue;
    const qsizetype egal = a.indexOf(QLatin1Char('='));
    const QString nom = a.mid(1, egal < 0 ? -1 : egal - 1);
    if (!SameText(nom, ANom)) continue;
    if (egal >= 0)
      AValeur = a.mid(egal + 1);
    else if (i + 1 < AArguments.size() && !AArguments[i + 1].startsWith(QLatin1Char('-')))
      AValeur = AArguments[i + 1];
    return true;
  }
  return false;
}

void InitialiserModule_CmdLine() {
  if (!TSingletonDictionnaireExtensions::GetExtension(ICmdLine::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(ICmdLine::IID, static_cast<ICmdLine*>(Create<TImplCmdLine>()));
}

}  // namespace kvo
