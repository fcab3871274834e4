#include "app/base/VHPath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace kvo {

QString TPath::IncludeTrailingPathDelimiter(const QString& APath) {
  return APath.endsWith(DirectorySeparatorChar) ? APath : APath + DirectorySeparatorChar;
}

QString TPath::ExcludeTrailingPathDelimiter(const QString& APath) {
  QString r = APath;
  while (r.size() > 1 && r.endsWith(DirectorySeparatorChar)) r.chop(1);
  return r;
}

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand) {
  QString r;
  if (ADirectory.isEmpty() || QDir::isAbsolutePath(AFileName))
    r = AFileName;
  else
    r = IncludeTrailingPathDelimiter(ADirectory) + AFileName;
  return AExpand ? GetFullPath(r) : r;
}

QString TPath::GetFullPath(const QString& APath) {
  if (APath.isEmpty()) return QString();
  const bool dossier = APath.endsWith(DirectorySeparatorChar);
  QString r = QDir::cleanPath(QFileInfo(APath).absoluteFilePath());
  return dossier ? IncludeTrailingPathDelimiter(r) : r;
}

bool TPath::Exists(const QString& APath) {
  return !APath.isEmpty() && QFileInfo::exists(APath);
}

namespace {
bool EstCaractereNom(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath) {
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QString r;
  r.reserve(APath.size());
  for (qsizetype i = 0; i < APath.size();) {
    const QChar c = APath[i];
    if (c == u'$' && i + 1 < APath.size() && APath[i + 1] == u'{') {
      const qsizetype fin = APath.indexOf(u'}', i + 2);
      if (fin < 0) return QString();
      r += env.value(APath.mid(i + 2, fin - i - 2));
      i = fin + 1;
    } else if (c == u'$' && i + 1 < APath.size() && EstCaractereNom(APath[i + 1])) {
      qsizetype fin = i + 1;
      while (fin < APath.size() && EstCaractereNom(APath[fin])) ++fin;
      r += env.value(APath.mid(i + 1, fin - i - 1));
      i = fin;
    } else if (c == u'%') {
      const qsizetype fin = APath.indexOf(u'%', i + 1);
      const QString nom = fin > i + 1 ? APath.mid(i + 1, fin - i - 1) : QString();
      if (!nom.isEmpty() && env.contains(nom)) {
        r += env.value(nom);
        i = fin + 1;
      } else {
        r += c;
        ++i;
      }
    } else {
      r += c;
      ++i;
    }
  }
  return r;
}

QString TPath::GetTempPath() { return IncludeTrailingPathDelimiter(QDir::tempPath()); }

QChar TPath::PathSeparator() { return QDir::listSeparator(); }

QString RepertoireExecutable() {
  static const QString repertoire = [] {
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString cible = exe.symLinkTarget();
    const QString dossier = cible.isEmpty() ? QDir::currentPath() : QFileInfo(cible).absolutePath();
    return TPath::IncludeTrailingPathDelimiter(QDir::cleanPath(dossier));
  }();
  return repertoire;
}

}  // namespace kvo
