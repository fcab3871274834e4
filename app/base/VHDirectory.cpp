#include "app/base/VHDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "app/base/VHPath.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

QStringList Filtres(const QString& AMasque) {
  if (AMasque.isEmpty() || AMasque == QStringLiteral("*.*")) return {QStringLiteral("*")};
  return {AMasque};
}

QFileInfoList Entrees(const QString& APath, const QString& AMasque, QDir::Filters AFiltres) {
  QDir dossier(APath);
  dossier.setNameFilters(Filtres(AMasque));
  dossier.setFilter(AFiltres | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  dossier.setSorting(QDir::Name);
  return dossier.entryInfoList();
}

bool EstDossierReel(const QFileInfo& AInfo) { return AInfo.isDir() && !AInfo.isSymLink(); }

QString MessageSysteme(int AErreur) { return QString::fromLocal8Bit(std::strerror(AErreur)); }

}  // namespace

bool TDirectory::CreateDirectory(const QString& APath) {
  if (APath.isEmpty()) return false;
  QDir().mkpath(APath);
  return QFileInfo(APath).isDir();
}

void TDirectory::CopyDirectory(const QString& APath, const QString& APathDest, const TPasProgression& AProgression,
                               bool AAvecRecopieDesRepertoireVide) {
  for (const QFileInfo& f : Entrees(APath, QString(), QDir::Files)) {
    const QString cible = TPath::Make(APathDest, f.fileName());
    if (!QFileInfo::exists(cible)) {
      QDir().mkpath(APathDest);
      QFile::copy(f.absoluteFilePath(), cible);
    }
    if (AProgression) AProgression();
  }
  for (const QFileInfo& d : Entrees(APath, QString(), QDir::Dirs)) {
    if (!EstDossierReel(d) || d.fileName().startsWith(u'.')) continue;
    const QString cible = TPath::Make(APathDest, d.fileName());
    if (AAvecRecopieDesRepertoireVide) QDir().mkpath(cible);
    CopyDirectory(d.absoluteFilePath(), cible, AProgression, AAvecRecopieDesRepertoireVide);
  }
}

IPtr<IErreur> TDirectory::DeleteContent(const QString& APath, const QString& AFiltre) {
  const QString dossier = TPath::ExcludeTrailingPathDelimiter(APath);
  for (const QFileInfo& e : Entrees(dossier, AFiltre, QDir::AllEntries)) {
    if (EstDossierReel(e)) {
      if (IPtr<IErreur> erreur = Delete(e.absoluteFilePath(), true)) return erreur;
      continue;
    }
    const QByteArray chemin = QFile::encodeName(e.absoluteFilePath());
    struct stat s {};
    ::lstat(chemin.constData(), &s);
    if (::unlink(chemin.constData()) != 0) {
      const int erreur = errno;
      return TErreur::Creer(Format("Impossible de supprimer le fichier \"%0:s\\%1:s\" (ATTR=%2:x) : %3:s.",
                                   {dossier, e.fileName(), uint32_t(s.st_mode), MessageSysteme(erreur)}));
    }
  }
  return nullptr;
}

IPtr<IErreur> TDirectory::Delete(const QString& APath, bool ARecursive) {
  IPtr<IErreur> resultat;
  if (ARecursive) resultat = DeleteContent(APath, QStringLiteral("*.*"));
  const QString dossier = TPath::ExcludeTrailingPathDelimiter(APath);
  if (::rmdir(QFile::encodeName(dossier).constData()) != 0) {
    IPtr<IErreur> erreur =
        TErreur::Creer(Format("Impossible de supprimer le dossier \"%s\" : %s.", {dossier, MessageSysteme(errno)}));
    if (resultat)
      resultat->Add(erreur.get());
    else
      resultat = erreur;
  }
  return resultat;
}

bool TDirectory::Exists(const QString& APath) { return !APath.isEmpty() && QFileInfo(APath).isDir(); }

TStringList* TDirectory::GetDirectories(const QString& APath) {
  TStringList* r = Create<TStringList>();
  for (const QFileInfo& d : Entrees(APath, QString(), QDir::Dirs))
    if (!d.fileName().startsWith(u'.')) r->Add(d.fileName());
  return r;
}

TStringList* TDirectory::GetFiles(const QString& APath, const QString& AMasque, bool AQueLesFichiers) {
  TStringList* r = Create<TStringList>();
  for (const QFileInfo& e : Entrees(APath, AMasque, AQueLesFichiers ? QDir::Files : QDir::AllEntries)) {
    if (e.isDir() && e.fileName().startsWith(u'.')) continue;
    r->Add(e.fileName());
  }
  return r;
}

int32_t TDirectory::FilesCount(const QString& APath) { return int32_t(Entrees(APath, QString(), QDir::Files).size()); }

int32_t TDirectory::AllFilesCount(const QString& APath, const QString& AFiltre) {
  int32_t n = int32_t(Entrees(APath, AFiltre, QDir::Files).size());
  for (const QFileInfo& d : Entrees(APath, QString(), QDir::Dirs))
    if (EstDossierReel(d)) n += AllFilesCount(d.absoluteFilePath(), QString());
  return n;
}

QString TDirectory::SpecialFolder(int32_t ACSIDL_Folder) {
  QStandardPaths::StandardLocation emplacement;
  switch (ACSIDL_Folder) {
    case 0x0000: emplacement = QStandardPaths::DesktopLocation; break;      // CSIDL_DESKTOP
    case 0x0005: emplacement = QStandardPaths::DocumentsLocation; break;    // CSIDL_PERSONAL
    case 0x000D: emplacement = QStandardPaths::MusicLocation; break;        // CSIDL_MYMUSIC
    case 0x000E: emplacement = QStandardPaths::MoviesLocation; break;       // CSIDL_MYVIDEO
    case 0x0010: emplacement = QStandardPaths::DesktopLocation; break;      // CSIDL_DESKTOPDIRECTORY
    case 0x001A: emplacement = QStandardPaths::GenericDataLocation; break;  // CSIDL_APPDATA
    case 0x001C: emplacement = QStandardPaths::GenericDataLocation; break;  // CSIDL_LOCAL_APPDATA
    case 0x0020: emplacement = QStandardPaths::GenericCacheLocation; break; // CSIDL_INTERNET_CACHE
    case 0x0027: emplacement = QStandardPaths::PicturesLocation; break;     // CSIDL_MYPICTURES
    case 0x0028: emplacement = QStandardPaths::HomeLocation; break;         // CSIDL_PROFILE
    default: return QString();
  }
  return QStandardPaths::writableLocation(emplacement);
}

}  // namespace kvo
