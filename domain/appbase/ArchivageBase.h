#pragma once
// The archiving of the open base: dated copies "<base>_ddmmyyyy_hhhnn.arch"
// in the archive folder, written every day at a set time (the archive task,
// a save task whose one savable object is the archiver), at each opening of
// a base or at the first opening of the day, as the base's automatic-tasks
// settings say. After each archive the oldest archives of the same base
// beyond the number kept are destroyed.
//
// The folder and the number kept come from the base file: the folder must
// be absolute, and the pruning only ever deletes regular files whose names
// parse as archives of that base, with the companion folder of the same
// name when it is a real folder; it follows no link.
//
//   TTacheArchivageKVO* t = Create<TTacheArchivageKVO>(gestionnaire, false, false);
//   TArchivageBase* a = Create<TArchivageBase>(t);     // registered with the task
//   t->LireParametres(false);                           // the current base's settings
//   a->FaireSurOuvertureBase();
#include <QString>
#include <QStringList>
#include <vector>

#include "app/base/TacheSauvegarde.h"
#include "core/rtl/DateTime.h"
#include "data/params/Type_TachesAuto.h"

namespace kvo {

class TTacheArchivageKVO;

// The change event of the archive task (settings, activity, hold).
struct TArchivageAutoChangeEvent {
  using Signature = void(TTacheArchivageKVO* ATacheArchivage);
};

KVO_INTERFACE(IVerificationRepertoireTache, IInterface, "{53FB839D-379D-4C28-9AC4-ECEFD226CBB1}")
  virtual void VerifierRepertoire(IPtr<IErreur>& AErreur) = 0;
};

class TErrArchivageNonParametre : public TErreur {
  KVO_CLASS(TErrArchivageNonParametre, TErreur)

 public:
  TErrArchivageNonParametre() : TErreur(QStringLiteral("Archivage automatique non paramétré")) {}

 protected:
  ~TErrArchivageNonParametre() override = default;
};

// --- archive names
// "<name without folder nor extension>_ddmmyyyy_hhhnn.arch" at AMoment.
QString NomArchive(const QString& ANomFichierBase, TDateTime AMoment);
// An archive name: extension ".arch", at least 16 characters before it, the
// last 15 of which match "_[0-3][0-9][0-1][0-9][1-9][0-9][0-9][0-9]_[0-2][0-9]h[0-5][0-9]"
// and form a valid date and time. ANomBase: the characters before them.
bool AnalyserNomArchive(const QString& ANomFichier, QString& ANomBase, TDateTime& ADate);

struct TypeArchiveTrouvee {
  QString Nom;  // file name, without folder
  TDateTime Date;
};
// The regular files of the folder (links left out) whose names parse as
// archives of ANomBase (compared exactly), in listing order.
std::vector<TypeArchiveTrouvee> ArchivesDeLaBase(const QString& ARepertoire, const QString& ANomBase);
// Deletes the archives of ANomBase beyond the ANombreMax newest, each with
// its companion folder (the archive's name without extension, when a real
// folder). Answers the full names of those that could not be deleted.
QStringList DetruireArchivesEnTrop(const QString& ARepertoire, const QString& ANomBase, uint32_t ANombreMax);
// True when the folder cannot be listed or holds no archive of ANomBase
// dated AAujourdhui.
bool AucuneArchiveDuJour(const QString& ARepertoire, const QString& ANomBase, TDateTime AAujourdhui);
// The first daily run: today at AHeureArchivage minutes past midnight, or
// tomorrow when that moment has passed at AMaintenant.
TDateTime ProchaineDateArchivage(TDateTime AMaintenant, uint32_t AHeureArchivage);

class TTacheArchivageKVO : public TTacheSauvegarde, public IVerificationRepertoireTache {
  KVO_CLASS(TTacheArchivageKVO, TTacheSauvegarde)
  KVO_IMPLEMENTS(IVerificationRepertoireTache)

 public:
  TTacheArchivageKVO(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication,
                     bool ASurClientServeur);

  // The settings of the current base (server or single-user copy).
  void LireParametres(bool AbForceInactive);
  // The defaults.
  void InitialiserParametres();
  // Settings out of range (hour above 1,440, maximum 0) give the defaults.
  void InitialiserParametres(const TypeArchivageAutomatique& AParametres, bool AbForceInactive);
  // Sends the change to the base through its settings service (nothing when equal).
  void SetParametresArchivage(const TypeArchivageAutomatique& AValeur);
  const TypeArchivageAutomatique& ParametresArchivage() const { return FParametresArchivage; }
  void MiseAJourAttributsTacheArchivage(bool AbForceInactive);
  // Handler of the announcement of a change of the archiving settings.
  void OnChangeParametres(bool ASurClientServeur);
  bool GetMettreEnAttente() const { return FMettreEnAttente > 0; }
  void SetMettreEnAttente(bool AValeur);
  bool TravailSurClientServeur() const { return FTravailSurClientServeur; }
  // The folder + the base's name without extension + "_*.arch".
  QString GetMasqueRechercheFichiersArchivages();

  void SetActive(bool AValeur) override;
  void SurErreurSauvegarde(IErreur* AErreur) override;
  bool SauvegardePossible() override;
  void PointDeSauvegardeAutomatique() override;
  void VerifierRepertoire(IPtr<IErreur>& AErreur) override;

 protected:
  ~TTacheArchivageKVO() override = default;
  void Changement();

  TypeArchivageAutomatique FParametresArchivage;
  bool FProblemeArchivage = false;
  TypeDuree FDureeGestion;
  int32_t FMettreEnAttente = 0;
  bool FTravailSurClientServeur;
};

class TArchivageBase : public TObjetInterfacable, public ISauvegardable {
  KVO_CLASS(TArchivageBase, TObjetInterfacable)
  KVO_IMPLEMENTS(ISauvegardable)

 public:
  // Detached; the task holds it once registered.
  explicit TArchivageBase(TTacheArchivageKVO* AProprietaire);
  void AfterConstruction() override;

  // The extension is ".arch", case ignored.
  static bool CeFichierEstUneArchive(const QString& ANomFichier);
  // Asks before a save into the archive folder while the main base is an archive.
  bool DemanderConfirmationEnregistrementSiArchive(const QString& ANomFichier);
  void ArchiverLaBaseCourante(bool ACopieFichier, bool AConfirmerCreationRepertoire);
  void Sauvegarder(IPtr<IErreur>& AErreur) override;
  void NotifierEchec(const QString& AMessage) override {}
  void FaireSurOuvertureBase();

  const QString& NomCompletFichierArchivage() const { return FNomCompletFichierArchivage; }

 protected:
  ~TArchivageBase() override = default;
  // Copy, record of the folder, pruning.
  void Archiver();

  TTacheArchivageKVO* FProprietaire;
  QString FNomCompletFichierArchivage;
};

}  // namespace kvo
