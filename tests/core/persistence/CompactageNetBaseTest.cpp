#include "core/persistence/CompactageNetBase.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/CmdLine.h"
#include "app/base/InformationApplication.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"

using namespace kvo;

namespace {

const QString DossierPlugins = QStringLiteral(KVO_DOSSIER_PLUGINS_TEST);

QString CheminPlugin(const char* ANom) { return DossierPlugins + QStringLiteral("/lib") + ANom + QStringLiteral(".so"); }

// Keeps a test library loaded while the compactor loads and unloads it, so
// that its counters survive and can be read.
class TPlugin {
 public:
  explicit TPlugin(const char* ANom) : FChemin(CheminPlugin(ANom)) {
    FHandle = ::dlopen(QFile::encodeName(FChemin).constData(), RTLD_NOW | RTLD_LOCAL);
  }
  ~TPlugin() {
    if (FHandle) ::dlclose(FHandle);
  }
  bool Charge() const { return FHandle != nullptr; }
  const QString& Chemin() const { return FChemin; }
  int32_t Compteur(const char* AFonction) const {
    auto f = reinterpret_cast<int32_t (*)()>(::dlsym(FHandle, AFonction));
    return f ? f() : -1;
  }
  void DefinirComportement(int32_t AComportement) const {
    reinterpret_cast<void (*)(int32_t)>(::dlsym(FHandle, "DefinirComportement"))(AComportement);
  }

 private:
  QString FChemin;
  void* FHandle = nullptr;
};

class TProgressionTest : public TObjetInterfacable, public IProgression {
  KVO_CLASS(TProgressionTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IProgression)

 public:
  TProgressionTest() : TObjetInterfacable(false) {}
  void SetChangeTitre(const QString& ATexte) override { Appels << "Titre " + ATexte; }
  void SetValeur(int32_t) override {}
  void SetValeurMax(int32_t) override {}
  void Progresser() override {}
  void Afficher() override { Appels << QStringLiteral("Afficher ") + Options.ToString(); }
  void Masquer() override { Appels << QStringLiteral("Masquer"); }
  TVHPatienceOptions GetOptions() override { return Options; }
  void SetOptions(TVHPatienceOptions AOptions) override { Options = AOptions; }

  QStringList Appels;
  TVHPatienceOptions Options{TVHPatienceOption::poAvecBoutonAnnuler, TVHPatienceOption::poAvecTemps};
};

class CompactageNetBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FTemp.isValid());
    ASSERT_TRUE(FMajuscules.Charge() && FSansVersion.Charge() && FReglable.Charge());
    QDir(FTemp.path()).mkdir("convbase");
    QDir(FTemp.path()).mkdir("bases");
    FDossierBibliotheques = FTemp.filePath("convbase");
    FBase = FTemp.filePath("bases/X.kvo");
    DefinirDossierBibliothequesConversion(FDossierBibliotheques);
    TCmdLine::DefinirArguments(QStringList{"kvo"});
    EnregistrerServicesInformationApplication();
    FVersion.NomApplication = QStringLiteral("KVO");
    FVersion.NoVersion = 14;
    FVersion.NoRelease = 2;
    FVersion.NoSousRelease = 7;
    Ecrire(FBase, FOriginal);
  }
  void TearDown() override {
    DefinirDossierBibliothequesConversion(std::nullopt);
    TCmdLine::DefinirArguments(std::nullopt);
  }

  // Places a test library in the library folder under ANom (a link, so that
  // the compactor and the test share one loaded copy).
  void Installer(const TPlugin& APlugin, const QString& ANom) {
    ASSERT_TRUE(QFile::link(APlugin.Chemin(), FDossierBibliotheques + "/" + ANom));
  }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QByteArray Lire(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
  }
  QStringList FichiersBases() const { return QDir(FTemp.filePath("bases")).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  bool Compacter(IProgression* AProgression = nullptr) {
    IPtr<ICompactageNetBase> c = Create<TCompactageNetBase>();
    return c->Compacter(FBase, TypeProduitVarnholt::PVH_KVO, AProgression, FVersion);
  }
  // The cause, title and message of the raised exception.
  std::tuple<TypeCauseAbandonLecture, QString, QString> Echec() {
    try {
      Compacter();
    } catch (const EExceptionAbandonLecture& e) {
      return {e.Cause(), e.Titre(), e.Message()};
    }
    ADD_FAILURE() << "no exception";
    return {};
  }
  void AttendreEchecInstallation() {
    auto [cause, titre, message] = Echec();
    EXPECT_EQ(cause, TypeCauseAbandonLecture::ErreurInconnue);
    EXPECT_EQ(titre, "Ouverture impossible");
    EXPECT_EQ(message, "Votre installation ne vous permet pas de lire cette base !");
  }
  void AttendreBaseIntacte() {
    EXPECT_EQ(Lire(FBase), FOriginal);
    EXPECT_EQ(FichiersBases(), QStringList{"X.kvo"});
  }

  QTemporaryDir FTemp;
  QString FDossierBibliotheques;
  QString FBase;
  TypeVersion FVersion;
  const QByteArray FOriginal = QByteArray("abc\x01xyz", 7);
  TPlugin FMajuscules{"ConvBaseMajuscules"};
  TPlugin FSansVersion{"ConvBaseSansVersion"};
  TPlugin FReglable{"ConvBaseReglable"};
};

TEST_F(CompactageNetBaseTest, ConvertsKeepsABackupAndReplacesTheFileWhole) {
  Installer(FMajuscules, "libConvBaseA.so");
  Owned<TProgressionTest> progression(Create<TProgressionTest>());
  const int32_t liberations = FMajuscules.Compteur("NombreLiberations");

  EXPECT_TRUE(Compacter(progression.get()));

  EXPECT_EQ(Lire(FBase), QByteArray("ZYX\x01" "CBA", 7));
  EXPECT_EQ(Lire(FTemp.filePath("bases/X_CMD.bak")), FOriginal);
  EXPECT_EQ(FichiersBases(), (QStringList{"X.kvo", "X_CMD.bak"}));  // no temporary file left
  EXPECT_EQ(FMajuscules.Compteur("NombreLiberations"), liberations + 1);
  // Shown endless with its caption, then hidden with its options restored.
  EXPECT_EQ(progression->Appels,
            (QStringList{"Titre Compactage en cours ...", "Afficher [poProgressionSansFin]", "Masquer"}));
  EXPECT_EQ(progression->Options.ToString(), "[poAvecBoutonAnnuler,poAvecTemps]");
  // No lock outlives the compaction.
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(FBase));
  EXPECT_TRUE(f->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive));
}

TEST_F(CompactageNetBaseTest, BackupTakesTheFirstFreeName) {
  Installer(FMajuscules, "libConvBaseA.so");
  Ecrire(FTemp.filePath("bases/X_CMD.bak"), "zero");
  Ecrire(FTemp.filePath("bases/X_CMD1.bak"), "un");
  EXPECT_EQ(TCompactageNetBase::NomFichierSauvegarde(FBase), FTemp.filePath("bases/X_CMD2.bak"));

  EXPECT_TRUE(Compacter());

  EXPECT_EQ(Lire(FTemp.filePath("bases/X_CMD.bak")), "zero");
  EXPECT_EQ(Lire(FTemp.filePath("bases/X_CMD1.bak")), "un");
  EXPECT_EQ(Lire(FTemp.filePath("bases/X_CMD2.bak")), FOriginal);
  EXPECT_EQ(TCompactageNetBase::NomFichierSauvegarde(FTemp.filePath("bases/Y.v2.kvo")),
            FTemp.filePath("bases/Y.v2_CMD.bak"));
}

TEST_F(CompactageNetBaseTest, NoLibraryForTheVersionNamesBothVersions) {
  Installer(FSansVersion, "libConvBaseA.so");
  Installer(FMajuscules, "libConvBaseB.so");
  FVersion.NoVersion = 13;  // not handled by the library
  const int32_t conversions = FMajuscules.Compteur("NombreConversions");

  auto [cause, titre, message] = Echec();

  IPtr<IInformationApplication> info = GetInformationApplication();
  EXPECT_EQ(cause, TypeCauseAbandonLecture::CommandeSurConversion);
  EXPECT_EQ(titre, "Ouverture impossible");
  EXPECT_EQ(message, "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec "
                     "KVO 13.0.2.7 pour pouvoir l'ouvrir dans " +
                         info->NumeroVersionEnChaine(info->GetVersion(), 4, "") + ".");
  EXPECT_EQ(FMajuscules.Compteur("NombreConversions"), conversions);
  AttendreBaseIntacte();
}

TEST_F(CompactageNetBaseTest, LibraryWithoutVersionEstGereeIsSkipped) {
  Installer(FSansVersion, "libConvBaseA.so");
  Installer(FMajuscules, "libConvBaseB.so");
  const int32_t conversions = FSansVersion.Compteur("NombreConversions");
  EXPECT_TRUE(Compacter());
  EXPECT_EQ(Lire(FBase), QByteArray("ZYX\x01" "CBA", 7));
  EXPECT_EQ(FSansVersion.Compteur("NombreConversions"), conversions);
}

TEST_F(CompactageNetBaseTest, FirstHandlingLibraryThatFailsEndsTheSearch) {
  Installer(FReglable, "libConvBaseA.so");
  Installer(FMajuscules, "libConvBaseB.so");
  FReglable.DefinirComportement(0);
  const int32_t conversions = FMajuscules.Compteur("NombreConversions");
  AttendreEchecInstallation();
  EXPECT_EQ(FMajuscules.Compteur("NombreConversions"), conversions);
  AttendreBaseIntacte();
}

TEST_F(CompactageNetBaseTest, ConvertedImageIsCheckedAndAlwaysReleased) {
  Installer(FReglable, "libConvBaseA.so");
  const struct {
    int32_t Comportement;
    const char* Cas;
  } refus[] = {{0, "refused"}, {1, "nil image"}, {2, "negative size"}, {3, "empty"}, {4, "17 times the original"}};
  for (const auto& r : refus) {
    SCOPED_TRACE(r.Cas);
    FReglable.DefinirComportement(r.Comportement);
    const int32_t liberations = FReglable.Compteur("NombreLiberations");
    AttendreEchecInstallation();
    EXPECT_EQ(FReglable.Compteur("NombreLiberations"), liberations + 1);
    AttendreBaseIntacte();
  }
  FReglable.DefinirComportement(5);  // a sound image of the same size goes through
  const int32_t liberations = FReglable.Compteur("NombreLiberations");
  EXPECT_TRUE(Compacter());
  EXPECT_EQ(FReglable.Compteur("NombreLiberations"), liberations + 1);
  EXPECT_EQ(FichiersBases(), (QStringList{"X.kvo", "X_CMD.bak"}));
}

TEST_F(CompactageNetBaseTest, DllConvBaseOnlyFromTheLibraryFolder) {
  Installer(FSansVersion, "libConvBaseA.so");
  QDir(FTemp.path()).mkdir("ailleurs");
  ASSERT_TRUE(QFile::copy(FMajuscules.Chemin(), FTemp.filePath("ailleurs/conv.so")));
  ASSERT_TRUE(QFile::link(FTemp.filePath("ailleurs/conv.so"), FDossierBibliotheques + "/lien.so"));
  ASSERT_TRUE(QFile::copy(FMajuscules.Chemin(), FDossierBibliotheques + "/conv.so"));
  const QString ignores[] = {
      FMajuscules.Chemin(),                                  // another folder
      FTemp.filePath("ailleurs/conv.so"),                    // another folder
      FDossierBibliotheques + "/../ailleurs/conv.so",        // leaves the folder
      FDossierBibliotheques + "/lien.so",                    // a link leading out of it
      "conv.so",                                             // relative
  };
  const QString dossierCourant = QDir::currentPath();
  QDir::setCurrent(FDossierBibliotheques);
  for (const QString& valeur : ignores) {
    SCOPED_TRACE(valeur.toStdString());
    TCmdLine::DefinirArguments(QStringList{"kvo", "-DllConvBase=" + valeur});
    EXPECT_EQ(TCompactageNetBase::BibliothequesCandidates(), QStringList{FDossierBibliotheques + "/libConvBaseA.so"});
    EXPECT_EQ(std::get<0>(Echec()), TypeCauseAbandonLecture::CommandeSurConversion);
  }
  QDir::setCurrent(dossierCourant);
  AttendreBaseIntacte();

  // A file of the folder, tried after the folder's own libraries.
  TCmdLine::DefinirArguments(QStringList{"kvo", "-DllConvBase", FDossierBibliotheques + "/conv.so"});
  EXPECT_EQ(TCompactageNetBase::BibliothequesCandidates(),
            (QStringList{FDossierBibliotheques + "/libConvBaseA.so", FDossierBibliotheques + "/conv.so"}));
  EXPECT_TRUE(Compacter());
  EXPECT_EQ(Lire(FBase), QByteArray("ZYX\x01" "CBA", 7));
}

TEST_F(CompactageNetBaseTest, BaseHeldElsewhereIsLeftAlone) {
  Installer(FMajuscules, "libConvBaseA.so");
  Owned<TFichierVerrouille> lecteur(Create<TFichierVerrouille>(FBase));
  ASSERT_TRUE(lecteur->Ouvrir(TypeModeOuvertureFichier::GOF_LectureSeule));
  const int32_t conversions = FMajuscules.Compteur("NombreConversions");
  AttendreEchecInstallation();
  EXPECT_EQ(FMajuscules.Compteur("NombreConversions"), conversions);
  AttendreBaseIntacte();
}

TEST_F(CompactageNetBaseTest, BackupNotWritableLeavesTheBaseAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  Installer(FMajuscules, "libConvBaseA.so");
  const QString dossier = FTemp.filePath("bases");
  ASSERT_TRUE(QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  AttendreEchecInstallation();
  QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  AttendreBaseIntacte();
}

}  // namespace
