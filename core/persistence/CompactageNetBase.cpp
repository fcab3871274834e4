#include "core/persistence/CompactageNetBase.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/objects/I_CmdLine.h"
#include "core/objects/I_InformationApplication.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/rtl/Stream.h"

namespace kvo {

namespace {

// Converter libraries are native shared objects here: dlopen/dlsym over
// "libConvBase*.so" take the place of the system's library loader.
const char* const MasqueBibliotheques = "libConvBase*.so";

using TVersionEstGeree = uint8_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t);
using TConvertir = int32_t (*)(const void*, int64_t, void**, int32_t*);
using TLibererMemoire = void (*)(void*);

std::optional<QString>& DossierDefini() {
  static std::optional<QString> dossier;
  return dossier;
}

QString DossierExecutable() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// A library loaded for one compaction, unloaded with the object.
struct TBibliothequeConversion {
  void* Handle = nullptr;
  TVersionEstGeree VersionEstGeree = nullptr;
  TConvertir Convertir = nullptr;
  TLibererMemoire LibererMemoire = nullptr;

  explicit TBibliothequeConversion(const QString& AChemin) {
    Handle = ::dlopen(QFile::encodeName(AChemin).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) return;
    VersionEstGeree = reinterpret_cast<TVersionEstGeree>(::dlsym(Handle, "VersionEstGeree"));
    Convertir = reinterpret_cast<TConvertir>(::dlsym(Handle, "Convertir"));
    LibererMemoire = reinterpret_cast<TLibererMemoire>(::dlsym(Handle, "LibererMemoire"));
  }
  ~TBibliothequeConversion() {
    if (Handle) ::dlclose(Handle);
  }
  TBibliothequeConversion(const TBibliothequeConversion&) = delete;
  TBibliothequeConversion& operator=(const TBibliothequeConversion&) = delete;

  bool GereVersion(TypeProduitVarnholt AProduit, const TypeVersion& AVersion) const {
    return Handle && VersionEstGeree &&
           VersionEstGeree(int32_t(AProduit), int32_t(AVersion.NoVersion), int32_t(AVersion.NoSousVersion),
                           int32_t(AVersion.NoRelease), int32_t(AVersion.NoSousRelease)) != 0;
  }
};

bool SynchroniserDossier(const QString& ADossier) {
  int fd = ::open(QFile::encodeName(ADossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void EcrireEtSynchroniser(TFichierVerrouille& AFichier, const void* AOctets, int64_t ATaille) {
  Owned<THandleStream> flux(Create<THandleStream>(AFichier.Handle()));
  flux->WriteBuffer(AOctets, ATaille);
  if (::fsync(AFichier.Handle()) != 0) throw EWriteError(MessageRtl(TMessageRtl::ErreurEcritureFlux));
}

// A converted image is used only when it is there and its size is sensible.
bool ImageConvertieAcceptable(int32_t AResultat, const void* AImage, int32_t ATaille, int64_t ATailleOrigine) {
  return AResultat != 0 && AImage && ATaille > 0 &&
         int64_t(ATaille) <= TCompactageNetBase::RapportTailleMaximal * ATailleOrigine;
}

// Compacts the file with one library; false on any failure, the base file
// then unchanged.
bool CompacterAvec(const TBibliothequeConversion& ABibliotheque, const QString& ANomFichier,
                   IProgression* AProgression) {
  try {
    Owned<TFichierVerrouille> fichier(Create<TFichierVerrouille>(ANomFichier));
    if (!fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, TCompactageNetBase::DelaiVerrouMs))
      return false;
    Owned<TMemoryStream> image(Create<TMemoryStream>());

    TVHPatienceOptions optionsAvant;
    if (AProgression) {
      optionsAvant = AProgression->GetOptions();
      AProgression->SetOptions(TVHPatienceOptions{TVHPatienceOption::poProgressionSansFin});
      AProgression->SetChangeTitre(QStringLiteral("Compactage en cours ..."));
      AProgression->Afficher();
    }
    auto finProgression = Finally([&] {
      if (AProgression) {
        AProgression->Masquer();
        AProgression->SetOptions(optionsAvant);
      }
    });

    {
      Owned<THandleStream> flux(Create<THandleStream>(fichier->Handle()));
      image->CopyFrom(*flux, 0);
    }
    void* converti = nullptr;
    int32_t tailleConvertie = 0;
    // The library's image goes back to it whatever happens next, also when
    // the conversion failed (it may have allocated before failing).
    auto liberation = Finally([&] { ABibliotheque.LibererMemoire(converti); });
    const int32_t resultat = ABibliotheque.Convertir(image->Memory(), image->Size(), &converti, &tailleConvertie);
    if (!ImageConvertieAcceptable(resultat, converti, tailleConvertie, image->Size())) return false;
    if (!TCompactageNetBase::EcrireSauvegarde(ANomFichier, *image)) return false;
    // Replaced whole through a temporary file renamed over it, under the
    // lock taken above, which never lapses: never rewritten in place.
    Owned<TMemoryStream> nouvelleImage(Create<TMemoryStream>());
    nouvelleImage->WriteBuffer(converti, tailleConvertie);
    Owned<TFichierReseau> base(Create<TFichierReseau>(fichier.release(), nullptr));
    base->RemplacerContenu(*nouvelleImage);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Without application information, the text it would give.
QString VersionEnChaine(IInformationApplication* AInformation, const TypeVersion& AVersion) {
  return AInformation ? AInformation->NumeroVersionEnChaine(AVersion, 4, QString())
                      : NumeroVersionEnChaineStandard(AVersion, 4, QString());
}

}  // namespace

QString DossierBibliothequesConversion() {
  if (DossierDefini()) return *DossierDefini();
#ifdef KVO_DOSSIER_CONVBASE
  return QStringLiteral(KVO_DOSSIER_CONVBASE);
#else
  return QDir::cleanPath(DossierExecutable() + QStringLiteral("/../lib/kvo/convbase"));
#endif
}

QString MessageBaseNonCompactee(const TypeVersion& AVersionFichier, const TypeVersion& AVersionApplication) {
  IPtr<IInformationApplication> information = GetInformationApplication();
  return QStringLiteral("La base n'est pas correctement compactée.") + QStringLiteral("\r\n") +
         Format(QStringLiteral("Veuillez l'enregistrer à nouveau avec %s pour pouvoir l'ouvrir dans %s."),
                {VersionEnChaine(information.get(), AVersionFichier), VersionEnChaine(information.get(), AVersionApplication)});
}

void DefinirDossierBibliothequesConversion(std::optional<QString> ADossier) { DossierDefini() = std::move(ADossier); }

QStringList TCompactageNetBase::BibliothequesCandidates() {
  QStringList candidates;
  const QDir dossier(DossierBibliothequesConversion());
  if (dossier.exists()) {
    for (const QString& nom :
         dossier.entryList({QString::fromLatin1(MasqueBibliotheques)}, QDir::Files, QDir::Name))
      candidates << dossier.absoluteFilePath(nom);
  }
  // The parameter may name another file, but only one of the same folder.
  QString parametre;
  if (ValeurParamCmdLine(QStringLiteral("DllConvBase"), parametre) && QDir::isAbsolutePath(parametre)) {
    const QFileInfo info(parametre);
    const QString reel = info.canonicalFilePath();
    const QString dossierReel = dossier.canonicalPath();
    if (info.isFile() && !reel.isEmpty() && !dossierReel.isEmpty() &&
        QFileInfo(reel).absolutePath() == dossierReel && !candidates.contains(info.absoluteFilePath()))
      candidates << info.absoluteFilePath();
  }
  return candidates;
}

QString TCompactageNetBase::NomFichierSauvegarde(const QString& ANomFichier) {
  const QFileInfo base(ANomFichier);
  const QDir dossier = base.absoluteDir();
  for (int n = 0;; ++n) {
    const QString nom = dossier.absoluteFilePath(base.completeBaseName() + QStringLiteral("_CMD") +
                                                 (n == 0 ? QString() : QString::number(n)) +
                                                 QStringLiteral(".bak"));
    if (!QFileInfo::exists(nom) && !QFileInfo(nom).isSymLink()) return nom;
  }
}

bool TCompactageNetBase::EcrireSauvegarde(const QString& ANomFichier, const TMemoryStream& AImage,
                                          QString* ANomSauvegarde) {
  for (int essai = 0; essai < 100; ++essai) {
    const QString nom = NomFichierSauvegarde(ANomFichier);
    Owned<TFichierVerrouille> sauvegarde(Create<TFichierVerrouille>(nom));
    if (!sauvegarde->Creer(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive)) {
      if (QFileInfo::exists(nom)) continue;  // taken meanwhile: the next name
      return false;
    }
    try {
      EcrireEtSynchroniser(*sauvegarde, AImage.Memory(), AImage.Size());
    } catch (...) {
      sauvegarde->Supprimer();
      return false;
    }
    if (!SynchroniserDossier(QFileInfo(nom).absolutePath())) return false;
    if (ANomSauvegarde) *ANomSauvegarde = nom;
    return true;
  }
  return false;
}

bool TCompactageNetBase::Compacter(const QString& ANomFichier, TypeProduitVarnholt AProduit,
                                   IProgression* AProgression, const TypeVersion& AVersion) {
  for (const QString& chemin : BibliothequesCandidates()) {
    TBibliothequeConversion bibliotheque(chemin);
    if (!bibliotheque.GereVersion(AProduit, AVersion)) continue;
    // A library handling the version decides: the following ones are not tried.
    if (!bibliotheque.Convertir || !bibliotheque.LibererMemoire ||
        !CompacterAvec(bibliotheque, ANomFichier, AProgression))
      throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                     QStringLiteral("Votre installation ne vous permet pas de lire cette base !"),
                                     QStringLiteral("Ouverture impossible"));
    return true;
  }
  // Without application information the program writes no version (as the
  // writing version of a base).
  IPtr<IInformationApplication> information = GetInformationApplication();
  const QString message = MessageBaseNonCompactee(AVersion, information ? information->GetVersion() : TypeVersion{});
  throw EExceptionAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion, message,
                                 QStringLiteral("Ouverture impossible"));
}

}  // namespace kvo
