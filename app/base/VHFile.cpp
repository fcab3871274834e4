#include "app/base/VHFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "app/base/VHPath.h"

namespace kvo {

bool TFile::Delete(const QString& APath) {
  return !APath.isEmpty() && QFile::remove(APath);
}

bool TFile::Exists(const QString& APath) {
  if (APath.isEmpty()) return false;
  const QFileInfo info(APath);
  return info.exists() && !info.isDir();
}

bool TFile::SameFile(const QString& APath1, const QString& APath2) {
  QFile f1(APath1), f2(APath2);
  if (!f1.open(QIODevice::ReadOnly) || !f2.open(QIODevice::ReadOnly)) return false;
  if (f1.size() != f2.size()) return false;
  constexpr qint64 Morceau = 64 * 1024;
  while (!f1.atEnd()) {
    if (f1.read(Morceau) != f2.read(Morceau)) return false;
  }
  return true;
}

TDateTime TFile::CreationTime(const QString& APath) {
  const QFileInfo info(APath);
  if (!info.exists()) return TDateTime();
  QDateTime t = info.birthTime();
  if (!t.isValid()) t = info.lastModified();
  return FromQDateTime(t.toLocalTime());
}

TDateTime TFile::LastWriteTime(const QString& APath) {
  const QFileInfo info(APath);
  if (!info.exists()) return TDateTime();
  return FromQDateTime(info.lastModified().toLocalTime());
}

int64_t TFile::GetSize(const QString& APath) {
  const QFileInfo info(APath);
  return info.exists() ? int64_t(info.size()) : 0;
}

QString TFile::ReplaceIllegalChars(const QString& APath, const QString& AReplaceTo, const QString& AExtraIllegal) {
  static const QString Interdits = QStringLiteral("\\/:*?\"<>|");
  QString r;
  r.reserve(APath.size());
  for (QChar c : APath) {
    if (Interdits.contains(c) || AExtraIllegal.contains(c))
      r += AReplaceTo;
    else
      r += c;
  }
  return r;
}

QString TFile::ExactFileCase(const QString& APath) {
  const QFileInfo info(APath);
  if (info.exists()) return APath;
  const QDir dossier = info.dir();
  const QString nom = info.fileName();
  const QStringList entrees = dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : entrees)
    if (e.compare(nom, Qt::CaseInsensitive) == 0) return TPath::Make(info.path(), e);
  return QString();
}

QString TFile::ExpandName(const QString& APath) {
  if (APath.contains(TPath::DirectorySeparatorChar)) return APath;
  return TPath::GetFullPath(APath);
}

bool TFile::ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation) {
  QFile f(ANomFichier);
  if (!f.open(QIODevice::ReadWrite)) return false;
  return f.setFileTime(ToQDateTime(ADateCreation), QFileDevice::FileBirthTime);
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep) {
  const QString nom = TPath::Make(APathRep, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
  QFile f(nom);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  f.close();
  return f.remove();
}

bool TFile::EstCheminUNC(const QString& APathRep) { return APathRep.startsWith(QStringLiteral("\\\\")); }

}  // namespace kvo
