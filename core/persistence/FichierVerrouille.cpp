#include "core/persistence/FichierVerrouille.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "core/rtl/Format.h"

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

// A fresh descriptor on an existing file holding the exclusive lock, -1 when
// the file cannot be opened or someone else holds it.
int OuvrirExclusif(const QString& ANom) {
  int fd = ::open(NomSysteme(ANom).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  if (!PoserVerrouMode(fd, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool CopierDescripteurs(int ASource, int ACible) {
  if (::ftruncate(ACible, 0) != 0 || ::lseek(ACible, 0, SEEK_SET) != 0 || ::lseek(ASource, 0, SEEK_SET) != 0)
    return false;
  char tampon[65536];
  for (;;) {
    ssize_t lus = ::read(ASource, tampon, sizeof tampon);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) return false;
    if (lus == 0) return true;
    for (ssize_t ecrits = 0; ecrits < lus;) {
      ssize_t n = ::write(ACible, tampon + ecrits, size_t(lus - ecrits));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      ecrits += n;
    }
  }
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
  int fd = ::open(NomSysteme(FNomFichier).constData(), (ModeEcriture(AMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return EchecSysteme("Ouverture");
  QElapsedTimer chrono;
  chrono.start();
  while (!PoserVerrouMode(fd, AMode)) {
    int cause = errno;
    if ((cause != EAGAIN && cause != EACCES) || chrono.elapsed() >= ADelaiMaxMs) {
      errno = cause;
      EchecSysteme("Verrouillage");
      ::close(fd);
      return false;
    }
    QThread::msleep(PauseEntreEssaisMs);
  }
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
  FDescripteur = fd;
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
  int source = OuvrirExclusif(ASource);
  if (source < 0) return false;
  int cible = -1;
  QByteArray nomCible = NomSysteme(ACible);
  if (::access(nomCible.constData(), F_OK) == 0) {
    cible = OuvrirExclusif(ACible);
    if (cible < 0) {
      ::close(source);
      return false;
    }
  }
  bool ok = ::rename(NomSysteme(ASource).constData(), nomCible.constData()) == 0;
  if (!ok && errno == EXDEV) {
    // Another volume: copy into the target under its lock, then delete.
    if (cible < 0) {
      cible = ::open(nomCible.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (cible >= 0 && !PoserVerrouMode(cible, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive)) {
        ::close(cible);
        cible = -1;
      }
    }
    ok = cible >= 0 && CopierDescripteurs(source, cible) && ::unlink(NomSysteme(ASource).constData()) == 0;
  }
  if (cible >= 0) ::close(cible);
  ::close(source);
  return ok;
}

bool CopierFichierVerrouille(const QString& ASource, const QString& ACible) {
  int source = ::open(NomSysteme(ASource).constData(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  if (!PoserVerrouMode(source, TypeModeOuvertureFichier::GOF_LectureSeule)) {
    ::close(source);
    return false;
  }
  // Not truncated at opening: only once the exclusive lock is ours.
  int cible = ::open(NomSysteme(ACible).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  bool ok = cible >= 0 && PoserVerrouMode(cible, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) &&
            CopierDescripteurs(source, cible);
  if (cible >= 0) ::close(cible);
  ::close(source);
  return ok;
}

}  // namespace kvo
