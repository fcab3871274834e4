#include "app/base/HooksTraduction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/base/ChainesRessources.h"
#include "app/base/ModulesRessources.h"
#include "core/objects/Traduction.h"

namespace kvo {

void InstallerHooksTraduction(TCustomTraceur*) {}

QString LoadStr(int32_t AIdent) {
  const QString traduit = TraduireRessource(AIdent, HandleModulePrincipal());
  return traduit.isEmpty() ? TexteIntegreDeIdentifiant(AIdent) : traduit;
}

QString FmtLoadStr(int32_t AIdent, std::initializer_list<TFormatArg> AArguments) {
  return Format(LoadStr(AIdent), AArguments);
}

QByteArray TUtilitaireFichier::LireFichier(const QString& ANom) {
  QFile f(ANom);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TUtilitaireFichier::EcrireFichier(const QString& ANom, const QByteArray& AContenu) {
  // Written aside and renamed: a failure leaves the former file whole.
  QSaveFile f(ANom);
  return f.open(QIODevice::WriteOnly) && f.write(AContenu) == AContenu.size() && f.commit();
}

QString TUtilitaireFichier::NomFichierPourComparaison(const QString& ANom) {
  const QFileInfo info(ANom);
  const QString canonique = info.canonicalFilePath();
  return canonique.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonique;
}

bool TUtilitaireFichier::DesignentLeMemeFichier(const QString& ANom1, const QString& ANom2) {
  return NomFichierPourComparaison(ANom1) == NomFichierPourComparaison(ANom2);
}

}  // namespace kvo
