#include "core/persistence/FichierReseau.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "core/objects/NetFormatter.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"

namespace kvo {

namespace {

// A descriptor stream whose descriptor can be exchanged, so that the
// formatter over it survives the replacement of the file.
class TFluxFichierReseau : public THandleStream {
  KVO_CLASS(TFluxFichierReseau, THandleStream)

 public:
  explicit TFluxFichierReseau(int AHandle) : THandleStream(AHandle) {}
  void ChangerHandle(int AHandle) { FHandle = AHandle; }

 protected:
  ~TFluxFichierReseau() override = default;
};

TFichierReseau::TCrochetRemplacement GCrochetRemplacement = nullptr;

QByteArray NomSysteme(const QString& ANom) { return QFile::encodeName(ANom); }

QString MessageSysteme(int AErreur) { return QString::fromLocal8Bit(std::strerror(AErreur)); }

[[noreturn]] void LeverEchecPhysique(const char* AOperation, const QString& ANom, int AErreur) {
  throw EExceptionEcritureFichierPhysique(Format("%s %s : %s", {AOperation, ANom, MessageSysteme(AErreur)}));
}

// The hook's verdict on a step; 0 goes on.
int VerdictCrochet(TypeEtapeRemplacement AEtape) { return GCrochetRemplacement ? GCrochetRemplacement(AEtape) : 0; }

bool EcrireTout(int ADescripteur, const char* AOctets, int64_t ACompte) {
  while (ACompte > 0) {
    ssize_t n = ::write(ADescripteur, AOctets, size_t(ACompte));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    AOctets += n;
    ACompte -= n;
  }
  return true;
}

bool SynchroniserDossier(const QString& ADossier) {
  int fd = ::open(NomSysteme(ADossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int cause = errno;
  ::close(fd);
  errno = cause;
  return ok;
}

}  // namespace

void TFichierReseau::SetCrochetRemplacement(TCrochetRemplacement ACrochet) { GCrochetRemplacement = ACrochet; }

TFichierReseau::TFichierReseau(TStream* AStream, bool AOwnedStream, TClass AFormatterClass)
    : TObjetInterfacable(false), FStream(AStream), FOwnedStream(AOwnedStream) {
  CreerFormatter(AFormatterClass);
}

TFichierReseau::TFichierReseau(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                               TClass AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
                               bool AAttendreOuverture)
    : TObjetInterfacable(false) {
  OuvrirFichier(AFileName, AModeOuverture, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture);
  CreerFormatter(AFormatterClass);
}

TFichierReseau::TFichierReseau(TFichierReseau* AFichierReseau, const QString& AFileName,
                               TypeModeOuvertureFichier AModeOuverture, bool ACreerSiInexistant,
                               bool AEcraserFichier, bool AAttendreOuverture, TClass AFormatterClass)
    : TObjetInterfacable(false) {
  OuvrirFichier(AFileName, AModeOuverture, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture);
  CreerFormatter(AFormatterClass ? AFormatterClass : AFichierReseau->FormatterClass());
  TStream* source = AFichierReseau->Stream();
  if (source->Size() == 0 && FCree) return;
  const int64_t position = source->Position();
  auto retablir = Finally([&] { source->SetPosition(position); });
  try {
    if (FCree) {
      // Our own new file: nothing to protect.
      source->SetPosition(0);
      FStream->SetPosition(0);
      const int64_t taille = source->Size();
      if (FStream->CopyFrom(*source, taille) != taille) throw EWriteError(MessageRtl(TMessageRtl::ErreurEcritureFlux));
      FStream->SetPosition(0);
    } else {
      // An existing file is replaced whole, never rewritten in place.
      RemplacerContenu(*source);
    }
  } catch (...) {
    // No object comes out of a failed constructor: the file made here goes,
    // and what the object holds is given back now.
    if (FCree) FFichier->Supprimer();
    Liberer();
    throw;
  }
}

TFichierReseau::TFichierReseau(TFichierVerrouille* AFichierOuvert, TClass AFormatterClass)
    : TObjetInterfacable(false) {
  PrendreFichier(AFichierOuvert);
  CreerFormatter(AFormatterClass);
}

TFichierReseau::~TFichierReseau() noexcept { Liberer(); }

void TFichierReseau::Liberer() {
  if (FDelegueFormatter) FDelegueFormatter->Free();
  if (FOwnedStream && FStream) FStream->Free();
  if (FFichier) FFichier->Free();
  FDelegueFormatter = nullptr;
  FStream = nullptr;
  FFichier = nullptr;
}

void TFichierReseau::PrendreFichier(TFichierVerrouille* AFichier) {
  FFichier = AFichier;
  FStream = Create<TFluxFichierReseau>(AFichier->Handle());
  FOwnedStream = true;
}

void TFichierReseau::CreerFormatter(TClass AFormatterClass) {
  FFormatterClass = AFormatterClass ? AFormatterClass : &TBinaryFormatter::StaticClass();
  if (auto* classeNet = dynamic_cast<const TClasseNetFormatter*>(FFormatterClass))
    FDelegueFormatter = classeNet->CreerDepuisStream(FStream, TEncodage::UTF8());
  else
    FDelegueFormatter = Create<TBinaryFormatter>(FStream, false, false, TEncodage::UTF8());
}

void TFichierReseau::OuvrirFichier(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                                   bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture) {
  const QString impossibleCreer = Format("Impossible de créer le fichier %s", {AFileName});
  Owned<TFichierVerrouille> fichier(Create<TFichierVerrouille>(AFileName));
  const bool existe = QFileInfo::exists(AFileName);
  if (existe && AEcraserFichier) {
    // The existing file stays whole until a complete new content replaces it
    // (RemplacerContenu): a write that fails or is cut short never destroys
    // it. Nobody else may hold it, as for a deletion.
    if (!fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) ||
        !fichier->ChangerMode(AModeOuverture))
      throw EFCreateError(impossibleCreer);
  } else if (!existe) {
    if (!ACreerSiInexistant || !fichier->Creer(AModeOuverture)) throw EFCreateError(impossibleCreer);
    FCree = true;
  } else if (!fichier->Ouvrir(AModeOuverture, AAttendreOuverture ? DelaiAttenteOuvertureMs : 0)) {
    throw EFOpenError(Format("Impossible d'ouvrir le fichier %s", {AFileName}));
  }
  PrendreFichier(fichier.release());
}

bool TFichierReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (FDelegueFormatter && (AIID == IFormatter::IID || AIID == IBinaryFormatter::IID))
    return FDelegueFormatter->ChercherInterface(AIID, AObj);
  return false;
}

QString TFichierReseau::NomFichier() const { return FFichier ? FFichier->NomFichier() : QString(); }

TypeModeOuvertureFichier TFichierReseau::ModeOuverture() const {
  return FFichier ? FFichier->Mode() : TypeModeOuvertureFichier::GOF_Aucun;
}

bool TFichierReseau::IsValidHandleFichier() const {
  if (!FFichier || !FFichier->EstOuvert()) return false;
  struct stat s;
  return ::fstat(FFichier->Handle(), &s) == 0;
}

void TFichierReseau::Flush() {
  if (!FFichier || !FFichier->EstOuvert()) return;
  if (::fsync(FFichier->Handle()) != 0) LeverEchecPhysique("Flush", FFichier->NomFichier(), errno);
}

void TFichierReseau::RemplacerContenu(TStream& AImage) {
  const int64_t taille = AImage.Size();
  if (!FFichier) {
    // A stream in memory has no other copy to protect.
    FStream->SetSize(0);
    FStream->SetPosition(0);
    AImage.SetPosition(0);
    try {
      if (taille > 0 && FStream->CopyFrom(AImage, taille) != taille)
        throw EWriteError(MessageRtl(TMessageRtl::ErreurEcritureFlux));
    } catch (const EStreamError& e) {
      throw EExceptionEcritureFichierPhysique(e.Message());
    }
    FStream->SetPosition(0);
    return;
  }
  const QString nom = FFichier->NomFichier();
  // A file held for reading only is not ours to write: renaming a new file
  // over it would bypass the hold.
  if (FFichier->Mode() == TypeModeOuvertureFichier::GOF_LectureSeule ||
      FFichier->Mode() == TypeModeOuvertureFichier::GOF_LectureSeuleExclusive)
    throw EExceptionEcritureFichierPhysique(Format("Enregistrement %s : fichier ouvert en lecture seule", {nom}));
  const QString dossier = QFileInfo(nom).absolutePath();
  const QString nomTemporaire = NomFichierTemporaire(nom);
  Owned<TFichierVerrouille> nouveau(Create<TFichierVerrouille>(nomTemporaire));
  // Locked from birth in the mode of the current file.
  if (!nouveau->Creer(FFichier->Mode()))
    throw EExceptionEcritureFichierPhysique(Format("Enregistrement %s : %s", {nom, nouveau->DerniereErreur()}));
  const int fd = nouveau->Handle();
  bool renomme = false;
  int erreurApresRenommage = 0;
  try {
    auto etape = [&](TypeEtapeRemplacement AEtape) {
      if (int e = VerdictCrochet(AEtape)) LeverEchecPhysique("Enregistrement", nom, e);
    };
    etape(TypeEtapeRemplacement::erFichierTemporaireCree);
    struct stat s;
    if (::fstat(FFichier->Handle(), &s) == 0) (void)::fchmod(fd, s.st_mode & 07777);
    AImage.SetPosition(0);
    std::vector<char> tampon(size_t(std::min<int64_t>(std::max<int64_t>(taille, 1), 1 << 20)));
    for (int64_t reste = taille; reste > 0;) {
      const int64_t n = std::min<int64_t>(reste, int64_t(tampon.size()));
      AImage.ReadBuffer(tampon.data(), n);
      if (!EcrireTout(fd, tampon.data(), n)) LeverEchecPhysique("Enregistrement", nom, errno);
      reste -= n;
    }
    etape(TypeEtapeRemplacement::erImageEcrite);
    if (::fsync(fd) != 0) LeverEchecPhysique("Enregistrement", nom, errno);
    etape(TypeEtapeRemplacement::erImageSynchronisee);
    if (::rename(NomSysteme(nomTemporaire).constData(), NomSysteme(nom).constData()) != 0)
      LeverEchecPhysique("Enregistrement", nom, errno);
    renomme = true;
    // From here on the name holds the new, complete file: the object must
    // take it whatever follows, else the name would be left unlocked.
    erreurApresRenommage = VerdictCrochet(TypeEtapeRemplacement::erFichierRenomme);
    if (!erreurApresRenommage && !SynchroniserDossier(dossier)) erreurApresRenommage = errno;
    if (!erreurApresRenommage) erreurApresRenommage = VerdictCrochet(TypeEtapeRemplacement::erDossierSynchronise);
  } catch (...) {
    if (!renomme) {
      ::unlink(NomSysteme(nomTemporaire).constData());
      nouveau->Fermer();
    }
    AImage.SetPosition(0);
    throw;
  }
  // The new descriptor holds its lock already; closing the old one drops
  // only the old inode's lock.
  nouveau->SetNomApresRenommage(nom);
  TFichierVerrouille* ancien = FFichier;
  FFichier = nouveau.release();
  static_cast<TFluxFichierReseau*>(FStream)->ChangerHandle(FFichier->Handle());
  ancien->Free();
  FStream->SetPosition(0);
  if (erreurApresRenommage) LeverEchecPhysique("Enregistrement", nom, erreurApresRenommage);
}

}  // namespace kvo
