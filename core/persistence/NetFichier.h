#pragma once
// One file of a base on disk: its name and suffix, the stored units written
// to it, and its open file (a TFichierReseau, which holds the lock). The
// whole file is read and written through the base-file formatter of the
// base's formatter-class list:
//
//   fichier->OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureEcriture, true);
//   fichier->Lire(nullptr, lues, erreur, progression);      // from a memory image of the file
//   fichier->Ecrire(nullptr, progression, erreur, true);    // a new image replaces the file whole
//   fichier->EcrireCommandes(commandes, erreur);            // CMD records appended at the end
//
// Reading works on a memory image taken at once; writing builds the whole
// image in memory first and then replaces the file (temporary file, sync,
// rename), so a failure at any point leaves the previous file intact.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/objects/Convertisseurs.h"
#include "core/objects/NetFormatter.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Resultat.h"
#include "core/objects/Version.h"
#include "core/containers/TypesUtilitaires.h"
#include "core/rtl/Stream.h"
#include "core/persistence/EnvoiPartiel.h"

namespace kvo {

class TNetBase;
class TCommandeModification;
class TCustomNetDonnee;
class TCompresseurZip;
class TFichierReseau;
struct IProgression;

class TNetFichier;

// The serialisation context of a base: a name is first looked up among the
// base's stored units (translated for the version read). A file without a
// base (a file read on its own) answers its own units.
class TContexteSerialisationNetBase : public TContexteSerialisation {
  KVO_CLASS(TContexteSerialisationNetBase, TContexteSerialisation)

 public:
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase, TNetFichier* ANetFichier = nullptr)
      : FNetBase(ANetBase), FNetFichier(ANetFichier) {}
  TObject* GetObjetConnu(const QString& ANom) override;

 protected:
  ~TContexteSerialisationNetBase() override = default;

 private:
  TNetBase* FNetBase;        // not owned
  TNetFichier* FNetFichier;  // not owned
};

// Attached: its base frees it.
class TNetFichier : public TObjetInterfacable, public IEnvoiPartiel {
  KVO_CLASS(TNetFichier, TObjetInterfacable)
  KVO_IMPLEMENTS(IEnvoiPartiel)

 public:
  TNetFichier(TNetBase* ANetBase, QString ASuffixe, TClass AFormatterClass);
  void BeforeDestruction() override;

  TNetBase* NetBase() const { return FNetBase; }
  TClass FormatterClass() const { return FFormatterClass; }

  // --- name ---
  const QString& Suffixe() const { return FSuffixe; }
  // Also gives the file name that extension.
  virtual void SetSuffixe(const QString& ASuffixe);
  const QString& NomFichier() const { return FNomFichier; }
  // An empty name changes nothing; with AAffecterSuffixe the name's
  // extension (when it has one) becomes the suffix; the name takes the
  // suffix as extension. Never an error (nil).
  virtual IPtr<IErreur> SetNomFichier(const QString& ANomFichier, bool AAffecterSuffixe);
  bool LeFichierExiste() const;
  // True when the file does not exist or was deleted.
  bool SupprimerFichier();

  // --- units ---
  void SetListeNetFormatterClass(IPtr<IListeNetFormatterClass> AListe) { FListeNetFormatterClass = std::move(AListe); }
  IPtr<IListeNetFormatterClass> ListeNetFormatterClass() const { return FListeNetFormatterClass; }
  // Not owned; a unit destroyed leaves the file by itself.
  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
  int32_t GetNombreDonnees() const { return int32_t(FNetDonnees.size()); }
  // Nil out of range.
  TCustomNetDonnee* GetNetDonnee(int32_t AIndice) const;
  void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
  const TypeVersion& VersionCreation() const { return FVersionCreation; }
  // Whether the file is read for the base's version.
  bool EstALire() const;

  // --- the open file ---
  bool FichierOuvert() const { return FFichier != nullptr; }
  // The open file was created by its opening (it did not exist before).
  bool FichierCree() const;
  TFichierReseau* Fichier() const { return FFichier; }
  // The stream of the open file; nil when closed.
  TStream* Flux() const;
  // Makes a stream the open file (not owned; nil closes).
  void SetFlux(TStream* AFlux);
  // Takes over an open file (owned), closing the current one.
  void AdopterFichier(TFichierReseau* AFichier);
  // Gives up the open file to the caller (nil when closed); the file is closed here.
  TFichierReseau* LacherFichier();
  bool IsValidHandleFichier() const;
  // Nothing when the open file is sound; otherwise raises
  // EExceptionEcritureFichier, after trying to reopen it when asked.
  virtual void VerifierValiditeFichierOuvert(bool ATentativeCorrection);
  // Errors are returned, never raised.
  IPtr<IErreur> OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture);
  // Creates the file, or opens an existing one that nobody else holds for
  // its content to be replaced by the next write (never emptied here, so a
  // write that fails leaves it as it was). Raises EFCreateError.
  virtual IPtr<IErreur> CreerFichier(TypeModeOuvertureFichier AModeOuverture);
  void FermerFichier();
  bool NecessiteFlush() const { return FNecessiteFlush; }
  virtual void Flush();
  int32_t GetTailleFichier() const;
  int32_t GetTailleEntete() const;

  // --- copies ---
  // Whether the target could be written: an existing one must be free of
  // any other holder; it is never emptied here.
  IPtr<IErreur> CopierFichierPossible(const QString& ANomCopie, bool AForcerSuffixe);
  // Copies to a temporary file of the target's folder, then renames it over
  // the target, so that a failure never damages an existing target.
  // ACopieOS: from the file on disk (not while held exclusively); otherwise
  // from the open file.
  IPtr<IErreur> CopierFichier(const QString& ANomCopie, bool ACopieOS, bool AForcerSuffixe);
  void SerialiserFichier(IFormatter* AFormatter);
  bool ZipperFichier(TCompresseurZip* AZipper);

  // --- reading and writing ---
  void Lire(IFormatter* AFormatter, QStringList& AListeDonneesLues, IPtr<IErreur>& AErreur, IProgression* AProgression);
  void Ecrire(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur, bool ATentativeCorrection);
  // Appends the commands as CMD records, all in one copy at the end of the
  // file: EExceptionEcritureCommande when a record cannot be built,
  // EExceptionEcritureFichier when the file is not open or the copy fails.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur);
  // The header and the settings only, from the open file (the rest is not
  // read); the error of that reading. EExceptionFormatFichierInconnu without
  // a reader, EExceptionLectureFichier when the file is not open.
  IPtr<IErreur> LireParametresSeulement();
  // Rewrites the header and the settings; the rest of the file is kept when
  // the settings keep their size, else the whole file is written again.
  IPtr<IErreur> EcrireParametresBases();

  // --- partial sending ---
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

 protected:
  ~TNetFichier() override;

  virtual void ActiverEnvoiPartielDonnees();
  virtual void DesactiverEnvoiPartielDonnees();
  virtual IPtr<IErreur> LireEnteteEtParametres();
  virtual IPtr<IErreur> LireDonnees(QStringList& AListeDonneesLues, IProgression* AProgression);
  virtual IPtr<IErreur> LireCommandes();
  virtual IPtr<IErreur> AvantLecture() { return nullptr; }
  virtual IPtr<IErreur> ApresLecture() { return nullptr; }
  virtual IPtr<IErreur> EcrireEnteteEtParametres();
  virtual IPtr<IErreur> EcrireDonnees(IProgression* AProgression);
  virtual IPtr<IErreur> AvantEcriture() { return nullptr; }
  virtual IPtr<IErreur> ApresEcriture() { return nullptr; }

  bool EstFichierControle() const;
  // A formatter of AClasse over the open file, with the context and, for
  // the settings file, its settings.
  TNetFormatter* CreerNetFormatter(TNetFormatterClass AClasse);
  // The version of the file's header becomes the base's.
  void PrendreVersionLue(const TypeVersion& AVersion);

  // The command record cut short at the end of the file read (found by
  // LireCommandes) leaves the open file when it is held for writing: the
  // file is kept first as a backup, then cut back to its last whole record;
  // a warning says so. Otherwise the error of a damaged file.
  IPtr<IErreur> RetirerCommandeCoupee(TFichierReseau* AFichier, const TMemoryStream& AImage);

  IPtr<IErreur> OuvrirSurImage(TStream* AImage, TFichierReseau*& AMisDeCote);
  void RestaurerApresImage(TFichierReseau* AMisDeCote);

 private:
  void EnleverNetDonnee(TCustomNetDonnee* ANetDonnee);
  QString CibleCopie(const QString& ANomCopie, bool AForcerSuffixe) const;

  bool FEnvoiPartiel = false;
  QString FSuffixe;
  TClass FFormatterClass;
  QString FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;  // not owned
  TNetFormatter* FNetFormatterLecture = nullptr;   // owned, during a read only
  TNetFormatter* FNetFormatterEcriture = nullptr;  // owned, during a write only
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  TypeVersion FVersionCreation;
  bool FNecessiteFlush = false;
  TNetBase* FNetBase;  // not owned
  IPtr<IContexteSerialisation> FContexteSerialisation;
  TFichierReseau* FFichier = nullptr;  // owned; nil while closed
  int64_t FDebutCommandeCoupee = -1;   // during a read
};

// Writes the file of a base into AFormatter (one length-prefixed stream)
// leaving out the named data units; when the file cannot be scanned,
// AEnRemplacement writes instead (by default the whole base, through
// ABase->SerialiserBase).
void SerialiserBaseSansNetDonnees(TNetBase* ABase, TNetFichier* ANetFichier, const QStringList& ANomsExclus,
                                  IFormatter* AFormatter, std::function<void(IFormatter*)> AEnRemplacement = {});

}  // namespace kvo
