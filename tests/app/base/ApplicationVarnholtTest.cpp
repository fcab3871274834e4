#include "app/base/ApplicationVarnholt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "core/containers/GestionAssertions.h"
#include "core/objects/ServicesApplication.h"

namespace kvo {
namespace {

// An idle service that writes a line into the log.
class TServiceTrace : public TServiceVarnholt {
  KVO_CLASS(TServiceTrace, TServiceVarnholt)

 public:
  TServiceTrace(const QString& ANom, QStringList& AJournal) : TServiceVarnholt(ANom, nullptr), FJournal(AJournal) {}

 protected:
  ~TServiceTrace() override = default;
  void TraiterService(IPtr<IErreur>&) override { FJournal << FNom; }

 private:
  QStringList& FJournal;
};

class TApplicationEssai : public TApplicationVarnholt {
  KVO_CLASS(TApplicationEssai, TApplicationVarnholt)

 public:
  explicit TApplicationEssai(QStringList& AJournal) : FJournal(AJournal) {}

  bool TraiterLigneDeCommande() override {
    FJournal << "TraiterLigneDeCommande";
    return LigneDeCommandeTraitee;
  }
  void Initialize() override {
    FJournal << "Initialize";
    inherited::Initialize();
  }
  void LancerApplication() override {
    FJournal << "LancerApplication";
    if (Lancement) Lancement();
  }
  void Run() override {
    FJournal << "Run";
    inherited::Run();
  }
  void Finalize() override {
    FJournal << "Finalize";
    inherited::Finalize();
  }
  void SurRun(TObject*) {
    FJournal << "run";
    if (LeverSurRun) throw Exception("run levé");
  }
  void SurException(TObject*, const std::exception& E) {
    const auto* e = dynamic_cast<const Exception*>(&E);
    FJournal << "exception " + (e ? e->Message() : QString());
  }
  void SurFermeture() { FJournal << "fermeture"; }

  bool LigneDeCommandeTraitee = false;
  bool LeverSurRun = false;
  std::function<void()> Lancement;

 protected:
  ~TApplicationEssai() override = default;

 private:
  QStringList& FJournal;
};

class ApplicationVarnholtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App = Create<TApplicationEssai>(Journal);
    App->DeclarerInstance();
    App->OnRun().Add({App, &TApplicationEssai::SurRun});
    App->OnException = TExceptionEvent(App, &TApplicationEssai::SurException);
    App->MulticastEventsManager().Event<TNotifFermetureApplication>().Add({App, &TApplicationEssai::SurFermeture});
    Idle.reset(Create<TServiceTrace>("idle", Journal));
    OnIdle.reset(Create<TServiceTrace>("onidle", Journal));
    TServicesApplication::Ajouter(Idle.get(), TypeGenreService::S_Defaut, true, TypePriorite::PS_2);
    TServicesApplication::Ajouter(OnIdle.get(), TypeGenreService::S_OnIdle, true, TypePriorite::PS_2);
  }
  void TearDown() override {
    Idle.reset();
    OnIdle.reset();
    TInstanceApplicationVarnholt::Liberer();
  }
  // Posts a call to the event queue.
  static void Poster(std::function<void()> AAction, int ADelaiMs = 0) {
    QTimer::singleShot(ADelaiMs, QCoreApplication::instance(), std::move(AAction));
  }

  QStringList Journal;
  TApplicationEssai* App = nullptr;  // freed by the registry
  Owned<TServiceTrace> Idle;
  Owned<TServiceTrace> OnIdle;
};

TEST_F(ApplicationVarnholtTest, ExecuteRunsTheChainAndTheLoopInOrder) {
  App->Lancement = [this] {
    Poster([this] {
      Journal << "evenement";
      Poster([this] { App->Terminate(); }, 20);
    });
  };
  App->Execute();
  ASSERT_GE(Journal.size(), 11) << Journal.join(", ").toStdString();
  EXPECT_EQ(Journal.mid(0, 8), QStringList({"TraiterLigneDeCommande", "Initialize", "LancerApplication", "Run",
                                             "evenement", "run", "idle", "onidle"}));
  // The termination request ends the loop; the idle services run once more.
  EXPECT_EQ(Journal.mid(Journal.size() - 3), QStringList({"idle", "Finalize", "fermeture"}));
  EXPECT_EQ(Journal.count("run"), 1);
  EXPECT_FALSE(Idle->GetServiceActif());  // switched off after the loop
  EXPECT_FALSE(App->Running());
  EXPECT_EQ(App->CompteurInitialisations(), 0);
}

TEST_F(ApplicationVarnholtTest, CommandLineHandledStopsEverythingElse) {
  App->LigneDeCommandeTraitee = true;
  App->Execute();
  EXPECT_EQ(Journal, QStringList({"TraiterLigneDeCommande"}));
}

TEST_F(ApplicationVarnholtTest, FailedStartEndsTheLoopAtTheTerminationRequest) {
  App->Lancement = [] { throw Exception("lancement impossible"); };
  App->Execute();
  EXPECT_EQ(Journal, QStringList({"TraiterLigneDeCommande", "Initialize", "LancerApplication", "Run", "run", "idle",
                                  "Finalize", "fermeture"}));
  EXPECT_FALSE(Idle->GetServiceActif());
}

TEST_F(ApplicationVarnholtTest, ExceptionsReachTheHandlerTheLoopGoesOnAndDeferredDeletesRun) {
  App->LeverSurRun = true;
  App->Lancement = [this] {
    auto* objet = new QObject();
    QObject::connect(objet, &QObject::destroyed, [this] { Journal << "détruit"; });
    objet->deleteLater();
    Poster([] { throw Exception("événement levé"); });
    Poster([this] { Journal << "après"; }, 10);
    Poster([this] { App->Terminate(); }, 30);
  };
  App->Execute();
  EXPECT_TRUE(Journal.contains("exception événement levé"));
  EXPECT_TRUE(Journal.contains("exception run levé"));
  EXPECT_TRUE(Journal.contains("après"));
  EXPECT_TRUE(Journal.contains("détruit"));  // deleteLater works in this loop
  EXPECT_EQ(Journal.count("run"), 1);  // marked fired before its handlers ran
  EXPECT_EQ(Journal.last(), "fermeture");
}

TEST_F(ApplicationVarnholtTest, NestedInitializeAndFinalizeWorkOnce) {
  RetirerGestionAssertions();
  App->Initialize();
  EXPECT_TRUE(GestionAssertionsInstallee());
  App->Initialize();
  App->Finalize();
  EXPECT_FALSE(Journal.contains("fermeture"));
  EXPECT_TRUE(GestionAssertionsInstallee());
  App->Finalize();
  EXPECT_EQ(Journal.count("fermeture"), 1);
  EXPECT_FALSE(GestionAssertionsInstallee());
  EXPECT_EQ(App->CompteurInitialisations(), 0);
}

TEST(InstanceApplicationTest, FirstRegistrationWinsAndReadingBeforeRaises) {
  TInstanceApplicationVarnholt::Liberer();
  try {
    GetApplicationVarnholt();
    FAIL() << "no application registered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Varnholt : Application non initialisée");
  }
  QStringList journal;
  TApplicationEssai* premiere = Create<TApplicationEssai>(journal);
  Owned<TApplicationEssai> seconde(Create<TApplicationEssai>(journal));
  premiere->DeclarerInstance();
  seconde->DeclarerInstance();
  EXPECT_EQ(GetApplicationVarnholt(), premiere);
  TInstanceApplicationVarnholt::Liberer();
  EXPECT_EQ(TInstanceApplicationVarnholt::Instance(), nullptr);
}

// Sets an environment variable for the life of the object.
class TVariableEnvironnement {
 public:
  TVariableEnvironnement(const char* ANom, const QByteArray& AValeur)
      : FNom(ANom), FAvant(qgetenv(ANom)), FDefinie(qEnvironmentVariableIsSet(ANom)) {
    if (AValeur.isNull())
      qunsetenv(ANom);
    else
      qputenv(ANom, AValeur);
  }
  ~TVariableEnvironnement() {
    if (FDefinie)
      qputenv(FNom, FAvant);
    else
      qunsetenv(FNom);
  }

 private:
  const char* FNom;
  QByteArray FAvant;
  bool FDefinie;
};

TEST_F(ApplicationVarnholtTest, PerUserFoldersAreCreatedAndFallBackOnTheStandardOnes) {
  QTemporaryDir donnees, maison, temp;
  const QString suffixe = "/Varnholt/" + App->Nom() + "-0-TApplicationEssai/";
  {
    TVariableEnvironnement xdg("XDG_DATA_HOME", donnees.path().toLocal8Bit());
    EXPECT_EQ(App->RepertoireUserApplicationData(), donnees.path() + suffixe);
    EXPECT_TRUE(QFileInfo(donnees.path() + suffixe).isDir());
  }
  {
    TVariableEnvironnement xdg("XDG_DATA_HOME", QByteArray());
    TVariableEnvironnement home("HOME", maison.path().toLocal8Bit());
    EXPECT_EQ(App->RepertoireUserApplicationData(), maison.path() + "/.local/share" + suffixe);
  }
  {
    TVariableEnvironnement tmp("TMPDIR", temp.path().toLocal8Bit());
    EXPECT_EQ(App->RepertoireUserTemp(), QDir(temp.path()).canonicalPath() + suffixe);
  }
}

}  // namespace
}  // namespace kvo
