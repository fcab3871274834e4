#include "core/persistence/FichierVerrouille.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include "core/persistence/FichierReseau.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/rtl/Stream.h"

namespace kvo {

namespace {

struct TPlageVerrou {
  short Type;
  int64_t Debut;
  int64_t Longueur;
};

// A = PositionOctetsVerrou, B = A + 1 (see the header's table).
TPlageVerrou PlageDuMode(TypeModeOuvertureFichier AMode) {
  using enum TypeModeOuvertureFichier;
  switch (AMode) {
    case GOF_LectureSeule: return {F_RDLCK, PositionOctetsVerrou, 1};
    case GOF_LectureSeuleExclusive: return {F_RDLCK, PositionOctetsVerrou, 2};
    case GOF_LectureEcriture: return {F_WRLCK, PositionOctetsVerrou + 1, 1};
    case GOF_LectureEcritureExclusive: return {F_WRLCK, PositionOctetsVerrou, 2};
    case GOF_Aucun: break;
  }
  // Passed to a wrapper, "none" means read.
  return {F_RDLCK, PositionOctetsVerrou, 1};
}

bool ModeEcriture(TypeModeOuvertureFichier AMode) {
  return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture ||
         AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

bool PoserPlage(int ADescripteur, short AType, int64_t ADebut, int64_t ALongueur) {
  struct flock f;
  std::memset(&f, 0, sizeof f);
  f.l_type = AType;
  f.l_whence = SEEK_SET;
  f.l_start = off_t(ADebut);
  f.l_len = off_t(ALongueur);
  f.l_pid = 0;  // required by open-file-description locks
  return fcntl(ADescripteur, F_OFD_SETLK, &f) == 0;
}

QByteArray NomSysteme(const QString& ANom) { return QFile::encodeName(ANom); }

// Whether the descriptor still names the file at ANom: same device and
// inode, and not unlinked. A lock granted on a file that its holder has
// replaced in between is on an inode nobody will read again.
bool DesigneLeFichier(int ADescripteur, const QByteArray& ANom) {
  struct stat ouvert, nomme;
  if (::fstat(ADescripteur, &ouvert) != 0 || ouvert.st_nlink == 0) return false;
  if (::stat(ANom.constData(), &nomme) != 0) return false;
  return ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

// Replacements seen at once before an opening without wait gives up: each
// needs a holder to save again in the instant between our open and lock.
constexpr int RemplacementsSansAttenteMax = 8;

// Opens ANom and takes AMode on the file at that name, a lock held elsewhere
// tried again up to ADelaiMaxMs; -1 with errno and AEtape ("Ouverture",
// "Verrouillage") on failure.
int OuvrirEtVerrouiller(const QByteArray& ANom, int AFlags, TypeModeOuvertureFichier AMode, int ADelaiMaxMs,
                        const char*& AEtape) {
  QElapsedTimer chrono;
  chrono.start();
  for (int remplacements = 0;; ++remplacements) {
    const int fd = ::open(ANom.constData(), AFlags | O_CLOEXEC);
    if (fd < 0) {
      AEtape = "Ouverture";
      return -1;
    }
    while (!PoserVerrouMode(fd, AMode)) {
      const int cause = errno;
      if ((cause != EAGAIN && cause != EACCES) || chrono.elapsed() >= ADelaiMaxMs) {
        ::close(fd);
        errno = cause;
        AEtape = "Verrouillage";
        return -1;
      }
      QThread::msleep(TFichierVerrouille::PauseEntreEssaisMs);
    }
    if (DesigneLeFichier(fd, ANom)) return fd;
    // The holder replaced the file (or deleted it) and closed the old one:
    // the name is opened again within the same wait.
    ::close(fd);
    if (remplacements >= RemplacementsSansAttenteMax && chrono.elapsed() >= ADelaiMaxMs) {
      errno = EAGAIN;
      AEtape = "Verrouillage";
      return -1;
    }
  }
}

// A fresh descriptor on an existing file holding the exclusive lock, -1 when
// the file cannot be opened or someone else holds it.
int OuvrirExclusif(const QString& ANom) {
  const char* etape = nullptr;
  return OuvrirEtVerrouiller(NomSysteme(ANom), O_RDWR, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, 0,
                             etape);
}

// Replaces the target (held exclusively, or created) by the whole content of
// the descriptor ASource, through a temporary file renamed over it: an
// existing target is the old file or the whole copy, never a part of it.
bool CopierVers(int ASource, const QString& ACible) {
  Owned<TFichierVerrouille> cible(Create<TFichierVerrouille>(ACible));
  const bool cree = !cible->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) &&
                    !QFileInfo::exists(ACible) && cible->Creer(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive);
  if (!cible->EstOuvert()) return false;
  try {
    Owned<TFichierReseau> fichier(Create<TFichierReseau>(cible.release(), nullptr));
    Owned<THandleStream> flux(Create<THandleStream>(ASource));
    try {
      fichier->RemplacerContenu(*flux);
    } catch (...) {
      // An empty file made here a moment ago is ours to remove.
      if (cree) fichier->FichierVerrouille()->Supprimer();
      throw;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace

bool PoserVerrouMode(int ADescripteur, TypeModeOuvertureFichier AMode) {
  TPlageVerrou p = PlageDuMode(AMode);
  return PoserPlage(ADescripteur, p.Type, p.Debut, p.Longueur);
}

void LeverVerrous(int ADescripteur) { PoserPlage(ADescripteur, F_UNLCK, PositionOctetsVerrou, 2); }

TFichierVerrouille::TFichierVerrouille(QString ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

TFichierVerrouille::~TFichierVerrouille() noexcept { Fermer(); }

bool TFichierVerrouille::EchecSysteme(const char* AOperation) {
  FDerniereErreur = Format("%s %s : %s", {AOperation, FNomFichier, QString::fromLocal8Bit(std::strerror(errno))});
  return false;
}

bool TFichierVerrouille::Ouvrir(TypeModeOuvertureFichier AMode, int ADelaiMaxMs) {
  Fermer();
  FDerniereErreur.clear();
  const char* etape = nullptr;
  const int fd = OuvrirEtVerrouiller(NomSysteme(FNomFichier), ModeEcriture(AMode) ? O_RDWR : O_RDONLY, AMode,
                                     ADelaiMaxMs, etape);
  if (fd < 0) return EchecSysteme(etape);
  FDescripteur = fd;
  FMode = AMode;
  return true;
}

bool TFichierVerrouille::Creer(TypeModeOuvertureFichier AMode) {
  Fermer();
  FDerniereErreur.clear();
  QByteArray nom = NomSysteme(FNomFichier);
  int fd = ::open(nom.constData(), (ModeEcriture(AMode) ? O_RDWR : O_RDONLY) | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return EchecSysteme("Création");
  if (!PoserVerrouMode(fd, AMode)) {
    EchecSysteme("Verrouillage");
    // Created by us an instant ago: only ours to remove.
    ::unlink(nom.constData());
    ::close(fd);
    return false;
  }
  if (!DesigneLeFichier(fd, nom)) {
    // Replaced under its new name before our lock: the name is no longer ours.
    ::close(fd);
    errno = EEXIST;
    return EchecSysteme("Création");
  }
  FDescripteur = fd;
  FMode = AMode;
  return true;
}

bool TFichierVerrouille::ChangerMode(TypeModeOuvertureFichier AMode) {
  using enum TypeModeOuvertureFichier;
  FDerniereErreur.clear();
  if (!EstOuvert() || AMode == GOF_Aucun) {
    errno = EBADF;
    return EchecSysteme("Verrouillage");
  }
  if (AMode == FMode) return true;
  if (!PoserVerrouMode(FDescripteur, AMode)) return EchecSysteme("Verrouillage");
  // Byte A is read or exclusive access, byte B write access (see the header).
  if (AMode == GOF_LectureEcriture)
    PoserPlage(FDescripteur, F_UNLCK, PositionOctetsVerrou, 1);
  else if (AMode == GOF_LectureSeule)
    PoserPlage(FDescripteur, F_UNLCK, PositionOctetsVerrou + 1, 1);
  FMode = AMode;
  return true;
}

void TFichierVerrouille::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
  FMode = TypeModeOuvertureFichier::GOF_Aucun;
}

int64_t TFichierVerrouille::Taille() const {
  struct stat s;
  if (FDescripteur >= 0) return ::fstat(FDescripteur, &s) == 0 ? int64_t(s.st_size) : -1;
  return ::stat(NomSysteme(FNomFichier).constData(), &s) == 0 ? int64_t(s.st_size) : -1;
}

bool TFichierVerrouille::Supprimer() {
  FDerniereErreur.clear();
  if (EstOuvert() && ModeEcriture(FMode)) {
    // Raising the lock on our own description keeps the current one when
    // another process is present.
    if (!PoserVerrouMode(FDescripteur, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive))
      return EchecSysteme("Suppression");
    FMode = TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    if (::unlink(NomSysteme(FNomFichier).constData()) != 0) return EchecSysteme("Suppression");
    Fermer();
    return true;
  }
  Fermer();
  if (!SupprimerFichierVerrouille(FNomFichier)) return EchecSysteme("Suppression");
  return true;
}

bool TFichierVerrouille::Tronquer(int64_t ATaille) {
  FDerniereErreur.clear();
  if (!EstOuvert() || !ModeEcriture(FMode) || ATaille < 0) {
    errno = EACCES;
    return EchecSysteme("Troncature");
  }
  if (::ftruncate(FDescripteur, off_t(ATaille)) != 0) return EchecSysteme("Troncature");
  return true;
}

bool SupprimerFichierVerrouille(const QString& ANomFichier) {
  int fd = OuvrirExclusif(ANomFichier);
  if (fd < 0) return false;
  bool ok = ::unlink(NomSysteme(ANomFichier).constData()) == 0;
  ::close(fd);
  return ok;
}

bool RenommerFichierVerrouille(const QString& ASource, const QString& ACible) {
  const int source = OuvrirExclusif(ASource);
  if (source < 0) return false;
  auto fermerSource = Finally([&] { ::close(source); });
  const QByteArray nomCible = NomSysteme(ACible);
  if (::access(nomCible.constData(), F_OK) == 0) {
    const int cible = OuvrirExclusif(ACible);
    if (cible < 0) return false;
    const bool ok = ::rename(NomSysteme(ASource).constData(), nomCible.constData()) == 0;
    const int cause = errno;
    ::close(cible);
    if (ok || cause != EXDEV) return ok;
  } else if (::rename(NomSysteme(ASource).constData(), nomCible.constData()) == 0) {
    return true;
  } else if (errno != EXDEV) {
    return false;
  }
  // Another volume: the source is copied over the target, then deleted.
  return CopierVers(source, ACible) && ::unlink(NomSysteme(ASource).constData()) == 0;
}

bool CopierFichierVerrouille(const QString& ASource, const QString& ACible) {
  const char* etape = nullptr;
  const int source =
      OuvrirEtVerrouiller(NomSysteme(ASource), O_RDONLY, TypeModeOuvertureFichier::GOF_LectureSeule, 0, etape);
  if (source < 0) return false;
  auto fermerSource = Finally([&] { ::close(source); });
  return CopierVers(source, ACible);
}

QString NomFichierTemporaire(const QString& ANomFichier) {
  const QFileInfo info(ANomFichier);
  return info.absolutePath() + '/' + info.fileName() + '.' + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() +
         QStringLiteral(".tmp");
}

int SupprimerTemporairesResiduels(const QString& ANomFichier) {
  static const QRegularExpression forme(QStringLiteral(
      "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.tmp$"));
  const QFileInfo info(ANomFichier);
  const QString prefixe = info.fileName() + '.';
  const int dossier = ::open(NomSysteme(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier < 0) return 0;
  auto fermerDossier = Finally([&] { ::close(dossier); });
  int supprimes = 0;
  const QStringList noms = QDir(info.absolutePath())
                               .entryList({QStringLiteral("*.tmp")}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                          QDir::NoDotAndDotDot);
  for (const QString& nom : noms) {
    if (!nom.startsWith(prefixe) || !forme.match(QStringView(nom).mid(prefixe.size())).hasMatch()) continue;
    const QByteArray n = NomSysteme(nom);
    // O_NOFOLLOW: a link of that name is refused, never followed.
    const int fd = ::openat(dossier, n.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat ouvert, nomme;
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
        PoserVerrouMode(fd, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) &&
        ::fstatat(dossier, n.constData(), &nomme, AT_SYMLINK_NOFOLLOW) == 0 && nomme.st_dev == ouvert.st_dev &&
        nomme.st_ino == ouvert.st_ino && ::unlinkat(dossier, n.constData(), 0) == 0)
      ++supprimes;
    ::close(fd);
  }
  return supprimes;
}

}  // namespace kvo
