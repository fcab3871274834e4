#pragma once
// TApplicationVarnholt: the root of the application object chain, and the main
// loop over Qt's event dispatcher.
//
// Start-up code creates the most derived application object, registers it
// (DeclarerInstance) and calls Execute: TraiterLigneDeCommande, then
// Initialize and LancerApplication (an exception there terminates), Run, and
// Finalize in every case. Each level overrides these and calls its parent
// first (Finalize: last).
//
// Run turns until Terminate has been handled: when no event is pending the
// idle services of kind S_Defaut run, then the idle handler (OnIdle), then the
// loop sleeps until the next event and handles it; the run event fires once,
// after the first turn; an exception goes to HandleException and the loop
// goes on. After the loop the idle services run once more and are switched off.
#include <QObject>
#include <QString>
#include <exception>

#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {

// The application-closing event of the application's events manager.
struct TNotifFermetureApplication {
  using Signature = void();
};

// The idle procedure: Sender, var Done.
using TIdleEvent = TMethod<void(TObject* ASender, bool& ADone)>;
// The exception handler: Sender, the exception.
using TExceptionEvent = TMethod<void(TObject* ASender, const std::exception& AException)>;

class TApplicationVarnholt : public TObjetInterfacable {
  KVO_CLASS(TApplicationVarnholt, TObjetInterfacable)

 public:
  TApplicationVarnholt();

  virtual void InitialiserParametresServiceNT() {}
  // Non-graphical levels write the message to the error output.
  virtual void AfficherMessageSimple(const QString& ATitre, const QString& AMessage);
  virtual void AfficherMessage(const QString& ATitre, const QString& AMessage);
  virtual void AfficherAide(const QString& AIdentifiant) {}
  virtual QString TitreAide(const QString& AIdentifiant) { return QString(); }
  // True when the command line was handled and the application must not run.
  virtual bool TraiterLigneDeCommande() { return false; }
  virtual void Execute();
  virtual void Initialize();
  virtual void LancerApplication() {}
  virtual void Finalize();
  virtual void Run();

  // Registers this object as the process's application (the first wins).
  void DeclarerInstance();

  // Ends the loop once the request has been handled as an event.
  void Terminate();
  bool Terminated() const { return FTerminated; }
  bool Running() const { return FRunning; }
  // The platform's exception handler: OnException when assigned, else the
  // message through AfficherMessageSimple.
  virtual void HandleException(TObject* ASender, const std::exception& AException);
  // Hands the exception being handled (inside a catch block) to HandleException.
  void HandleExceptionCourante(TObject* ASender);

  const QString& Nom() const { return FNom; }
  int32_t CompteurInitialisations() const { return FCompteurInitialisations; }
  bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }
  bool GetEstLanceCommeServiceNT() const;

  // Per-user folders of this application, each ending with a delimiter:
  // <base>/Varnholt/<name>-<major version>-<class name>/, created when missing.
  // The base is the user's data folder (XDG_DATA_HOME, else ~/.local/share)
  // and the temporary folder (TMPDIR, else /tmp).
  QString RepertoireUserApplicationData();
  QString RepertoireUserTemp();

  // Fired once, after the first turn of the main loop.
  TMulticastEvent<TNotifyEvent>& OnRun() { return *FOnRun; }
  TMulticastEventsManager& MulticastEventsManager() { return *FMulticastEventsManager; }

  bool FOnIdleActif = true;
  TIdleEvent FOnIdleProc;
  TExceptionEvent OnException;

 protected:
  ~TApplicationVarnholt() override;

  // The major version number in the per-user folder names; the application
  // information of the product level gives it, 0 at this level.
  virtual int32_t NoVersionApplication() { return 0; }
  // The idle handler installed by Initialize.
  void GestionnaireIdle(TObject* ASender, bool& ADone);
  // One turn of the loop; true when an event was handled.
  bool TraiterUnTour();

  QString FNom;
  int32_t FCompteurInitialisations = 0;
  bool FEstLanceSurDisqueDistant = false;

 private:
  QString RepertoireUtilisateur(const QString& ABase);
  void SurTerminaison();

  Owned<TMulticastEvent<TNotifyEvent>> FOnRun;
  Owned<TMulticastEventsManager> FMulticastEventsManager;
  TIdleEvent FOnIdle;  // the platform's OnIdle
  bool FTerminated = false;
  bool FRunning = false;
  bool FRunDeclenche = false;
  class TRecepteur;
  QObject* FRecepteur = nullptr;
  friend class TRecepteur;
};

// The one application object of the process.
class TInstanceApplicationVarnholt : public TClasseNonInstanciable {
  KVO_CLASS(TInstanceApplicationVarnholt, TClasseNonInstanciable)

 public:
  // Stores AApplication only when none is stored yet.
  static void Declarer(TApplicationVarnholt* AApplication);
  static TApplicationVarnholt* Instance();
  // Frees the registered object (the module's finalisation).
  static void Liberer();
};

// Raises "Varnholt : Application non initialisée" when none is registered.
TApplicationVarnholt* GetApplicationVarnholt();

// Hands the exception being handled to the registered application's
// HandleException, or writes it to the error output when there is none.
// Qt event handlers of the program call it from their catch blocks.
void TraiterExceptionBoucle(TObject* ASender = nullptr);

void FinaliserModule_ApplicationVarnholt();

}  // namespace kvo
