#include "app/base/DisqueInfos.h"

#include <dirent.h>
#include <sys/statfs.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "app/base/VHPath.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

EDiskStatus StatutDeErreur(int AErreur) {
  switch (AErreur) {
    case ENOENT:
    case ENOTDIR:
      return EDiskStatus::DS_PathNotFound;
    case ENOMEDIUM:
      return EDiskStatus::DS_NoDiskInDrive;
    case EACCES:
    case EPERM:
      return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
      return EDiskStatus::DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ESTALE:
      return EDiskStatus::DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN:
      return EDiskStatus::DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
      return EDiskStatus::DS_DiskIsUnFormatted;
    case EROFS:
      return EDiskStatus::DS_DiskIsWriteProtected;
    default:
      return EDiskStatus::DS_UnKnown;
  }
}

// Lists the first entry of the folder; 0 when it has one, -1 when it is empty,
// else the system error.
int PremiereEntree(const QString& ADossier) {
  DIR* d = ::opendir(QFile::encodeName(ADossier).constData());
  if (!d) return errno;
  errno = 0;
  int resultat = -1;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      resultat = 0;
      break;
    }
  }
  if (resultat == -1 && errno != 0) resultat = errno;
  ::closedir(d);
  return resultat;
}

}  // namespace

QString TDisqueInfos::LecteurDe(const QString& APath) {
  if (APath.isEmpty()) return QString();
  QFileInfo info(TPath::GetFullPath(APath));
  QString chemin = info.absoluteFilePath();
  while (!QFileInfo(chemin).isDir()) {
    const QString parent = QFileInfo(chemin).absolutePath();
    if (parent == chemin) break;
    chemin = parent;
  }
  return chemin;
}

TDisqueInfos::TDisqueInfos(const QString& AStrLecteurOrPath, bool AEstLecteur)
    : FStrLecteur(AEstLecteur ? AStrLecteurOrPath : LecteurDe(AStrLecteurOrPath)) {}

EDiskStatus TDisqueInfos::GetStatutDisque(QString* AMessage) const {
  if (AMessage) AMessage->clear();
  const int r = FStrLecteur.isEmpty() ? ENOENT : PremiereEntree(FStrLecteur);
  const EDiskStatus statut =
      r == 0 ? EDiskStatus::DS_DiskHasFiles : (r == -1 ? EDiskStatus::DS_DiskIsEmpty : StatutDeErreur(r));
  if (AMessage && r > 0) {
    const QString texte = statut == EDiskStatus::DS_UnKnown
                              ? QStringLiteral("Le disque est dans un état indéterminé.")
                              : QString::fromLocal8Bit(std::strerror(r));
    *AMessage = texte + Format(" (%s)", {TPath::IncludeTrailingPathDelimiter(FStrLecteur)});
  }
  return statut;
}

TypeLecteur TDisqueInfos::GetTypeDisque() const {
  struct statfs s {};
  if (FStrLecteur.isEmpty() || ::statfs(QFile::encodeName(FStrLecteur).constData(), &s) != 0)
    return TypeLecteur::SansRacine;
  switch (uint32_t(s.f_type)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x65735546u:  // FUSE (sshfs and the like)
    case 0x564C:       // NCP
    case 0x73757245u:  // Coda
    case 0x6B414653u:  // AFS
      return TypeLecteur::Distant;
    case 0x9660u:      // ISO 9660
    case 0x15013346u:  // UDF
      return TypeLecteur::CDROM;
    case 0x01021994u:  // tmpfs
    case 0x858458F6u:  // ramfs
      return TypeLecteur::RAMDisk;
    default:
      return TypeLecteur::Fixe;
  }
}

bool StatutDisquePret(EDiskStatus AStatut) {
  using enum EDiskStatus;
  switch (AStatut) {
    case DS_UnKnown:
    case DS_PathNotFound:
    case DS_DriveIsInvalid:
    case DS_NoDiskInDrive:
    case DS_DiskIsUnAccessible:
      return false;
    default:
      return true;  // success, file not found, files, empty, full and every higher status
  }
}

bool TDisqueInfos::LeDisqueEstPret(QString* AMessage) const { return StatutDisquePret(GetStatutDisque(AMessage)); }

EDiskStatus TDisqueInfos::GetStatutDisque(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage) {
  return Owned<TDisqueInfos>(Create<TDisqueInfos>(ALecteurOuPath, AEstLecteur))->GetStatutDisque(AMessage);
}

TypeLecteur TDisqueInfos::GetTypeDisque(const QString& ALecteurOuPath, bool AEstLecteur) {
  return Owned<TDisqueInfos>(Create<TDisqueInfos>(ALecteurOuPath, AEstLecteur))->GetTypeDisque();
}

bool TDisqueInfos::LeDisqueEstPret(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage) {
  return Owned<TDisqueInfos>(Create<TDisqueInfos>(ALecteurOuPath, AEstLecteur))->LeDisqueEstPret(AMessage);
}

void InitialiserModule_DisqueInfos() {
  if (!TSingletonDictionnaireExtensions::GetExtension(IDisqueInfos::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(IDisqueInfos::IID,
                                                       static_cast<IDisqueInfos*>(Create<TImplDisqueInfos>()));
}

}  // namespace kvo
