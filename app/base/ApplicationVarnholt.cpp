#include "app/base/ApplicationVarnholt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

#include "app/base/ServiceNT.h"
#include "app/base/VHPath.h"
#include "core/containers/GestionAssertions.h"
#include "core/objects/ServicesApplication.h"
#include "core/objects/VHPartition.h"
#include "core/rtl/Finally.h"

namespace kvo {

namespace {

TApplicationVarnholt* GApplication = nullptr;

const QEvent::Type EvenementTerminaison = QEvent::Type(QEvent::registerEventType());

QString NomExecutable() {
  const QString cible = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (!cible.isEmpty()) return QFileInfo(cible).completeBaseName();
  const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
  return args.isEmpty() ? QString() : QFileInfo(args.first()).completeBaseName();
}

// The exception being handled, as a std::exception.
template <class F>
void AvecExceptionCourante(F AAction) {
  try {
    throw;
  } catch (const std::exception& e) {
    AAction(e);
  } catch (...) {
    AAction(Exception(QStringLiteral("Exception inconnue")));
  }
}

}  // namespace

// Receives the termination request posted by Terminate.
class TApplicationVarnholt::TRecepteur : public QObject {
 public:
  explicit TRecepteur(TApplicationVarnholt* AApplication) : FApplication(AApplication) {}
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() != EvenementTerminaison) return QObject::event(AEvenement);
    FApplication->SurTerminaison();
    return true;
  }

 private:
  TApplicationVarnholt* FApplication;
};

TApplicationVarnholt::TApplicationVarnholt()
    : TObjetInterfacable(false),
      FOnRun(Create<TMulticastEvent<TNotifyEvent>>()),
      FMulticastEventsManager(Create<TMulticastEventsManager>()) {
  FNom = NomExecutable();
  FOnIdleActif = true;
  FEstLanceSurDisqueDistant = TVHPartition::EstDisqueDistant(RepertoireExecutable());
  InitialiserParametresServiceNT();
  FRecepteur = new TRecepteur(this);
}

TApplicationVarnholt::~TApplicationVarnholt() {
  delete FRecepteur;
  if (GApplication == this) GApplication = nullptr;
}

void TApplicationVarnholt::AfficherMessageSimple(const QString&, const QString& AMessage) {
  std::fprintf(stderr, "%s\n", AMessage.toLocal8Bit().constData());
}

void TApplicationVarnholt::AfficherMessage(const QString& ATitre, const QString& AMessage) {
  AfficherMessageSimple(ATitre, AMessage);
}

void TApplicationVarnholt::DeclarerInstance() { TInstanceApplicationVarnholt::Declarer(this); }

bool TApplicationVarnholt::GetEstLanceCommeServiceNT() const { return TServiceNTVarnholt::Instance().EstLance(); }

void TApplicationVarnholt::Execute() {
  if (TraiterLigneDeCommande()) return;
  try {
    try {
      Initialize();
      LancerApplication();
    } catch (...) {
      Terminate();
    }
    Run();
  } catch (...) {
  }
  try {
    Finalize();
  } catch (...) {
  }
}

void TApplicationVarnholt::Initialize() {
  if (++FCompteurInitialisations != 1 || !QCoreApplication::instance()) return;
  InstallerGestionAssertions();
  FOnIdle = TIdleEvent(this, &TApplicationVarnholt::GestionnaireIdle);
  if (GetEstLanceCommeServiceNT()) TServiceNTVarnholt::Instance().Demarrer();
}

void TApplicationVarnholt::Finalize() {
  auto decompte = Finally([this] { --FCompteurInitialisations; });
  if (FCompteurInitialisations != 1 || !QCoreApplication::instance()) return;
  FMulticastEventsManager->Event<TNotifFermetureApplication>().Invoke();
  if (GetEstLanceCommeServiceNT()) TServiceNTVarnholt::Instance().Arreter();
  TServiceNTVarnholt::Instance().FDescription.clear();
  FOnIdle = nullptr;
  RetirerGestionAssertions();
}

void TApplicationVarnholt::GestionnaireIdle(TObject* ASender, bool& ADone) {
  if (!FOnIdleActif) return;
  if (FOnIdleProc) FOnIdleProc(ASender, ADone);
  TServicesApplication::Invoquer(TypeGenreService::S_OnIdle);
}

void TApplicationVarnholt::Terminate() {
  if (QCoreApplication::instance())
    QCoreApplication::postEvent(FRecepteur, new QEvent(EvenementTerminaison));
  else
    FTerminated = true;
}

void TApplicationVarnholt::SurTerminaison() { FTerminated = true; }

bool TApplicationVarnholt::TraiterUnTour() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (!dispatcher) {
    // No event loop here: only the idle work can run.
    TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
    return false;
  }
  // Outside QEventLoop::exec Qt leaves the objects given to deleteLater alone:
  // this loop deletes them after each turn.
  auto suppressions = Finally([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
  if (dispatcher->processEvents(QEventLoop::AllEvents)) return true;
  // Nothing was pending: idle work, then sleep until the next event.
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  if (FOnIdle) {
    bool done = true;
    FOnIdle(this, done);
  }
  if (!FTerminated) dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  return true;
}

void TApplicationVarnholt::Run() {
  FRunning = true;
  auto fin = Finally([this] { FRunning = false; });
  do {
    try {
      TraiterUnTour();
      if (!FRunDeclenche) {
        FRunDeclenche = true;  // before the call: a handler that raises is not called again
        FOnRun->Invoke(this);
      }
    } catch (...) {
      HandleExceptionCourante(this);
    }
  } while (!FTerminated);
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  TServicesApplication::Arreter();
}

void TApplicationVarnholt::HandleException(TObject* ASender, const std::exception& AException) {
  if (OnException) {
    OnException(ASender, AException);
    return;
  }
  const auto* e = dynamic_cast<const Exception*>(&AException);
  AfficherMessageSimple(QString(), e ? e->Message() : QString::fromUtf8(AException.what()));
}

void TApplicationVarnholt::HandleExceptionCourante(TObject* ASender) {
  AvecExceptionCourante([&](const std::exception& e) { HandleException(ASender, e); });
}

QString TApplicationVarnholt::RepertoireUtilisateur(const QString& ABase) {
  QString chemin = TPath::IncludeTrailingPathDelimiter(ABase) + QStringLiteral("Varnholt");
  QDir().mkpath(chemin);
  chemin += TPath::DirectorySeparatorChar + FNom + u'-' + QString::number(NoVersionApplication()) + u'-' +
            ClassName();
  QDir().mkpath(chemin);
  return TPath::IncludeTrailingPathDelimiter(chemin);
}

QString TApplicationVarnholt::RepertoireUserApplicationData() {
  // An unset environment falls back on the standard folders rather than on
  // the root of the file system.
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  return RepertoireUtilisateur(base);
}

QString TApplicationVarnholt::RepertoireUserTemp() { return RepertoireUtilisateur(QDir::tempPath()); }

// ---------------------------------------------------------------- registration

void TInstanceApplicationVarnholt::Declarer(TApplicationVarnholt* AApplication) {
  if (!GApplication) GApplication = AApplication;
}

TApplicationVarnholt* TInstanceApplicationVarnholt::Instance() { return GApplication; }

void TInstanceApplicationVarnholt::Liberer() {
  TApplicationVarnholt* a = GApplication;
  GApplication = nullptr;
  if (a) a->Free();
}

TApplicationVarnholt* GetApplicationVarnholt() {
  if (!GApplication) throw Exception(QStringLiteral("Varnholt : Application non initialisée"));
  return GApplication;
}

void TraiterExceptionBoucle(TObject* ASender) {
  AvecExceptionCourante([&](const std::exception& e) {
    if (GApplication) {
      GApplication->HandleException(ASender ? ASender : GApplication, e);
    } else {
      const auto* k = dynamic_cast<const Exception*>(&e);
      std::fprintf(stderr, "%s\n", (k ? k->Message() : QString::fromUtf8(e.what())).toLocal8Bit().constData());
    }
  });
}

void FinaliserModule_ApplicationVarnholt() { TInstanceApplicationVarnholt::Liberer(); }

}  // namespace kvo
