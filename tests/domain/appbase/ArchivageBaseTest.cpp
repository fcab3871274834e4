// Archiving: the names of archives, the pruning of the surplus (which only
// ever deletes real archives of the base, following no link), the task's
// settings and schedule, and the archiving of a real open base.
#include "domain/appbase/ArchivageBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "app/users/GestionUtilisateurConnecte.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Finally.h"
#include "domain/appbase/SauvegardeBase.h"
#include "tests/domain/appbase/BaseCommandes.h"

using namespace kvo;

namespace kvotest {
namespace {

TEST(NomArchive, TheBaseNameThenTheDayAndTime) {
  EXPECT_EQ("College_05032011_09h07.arch", NomArchive("/srv/ecole/College.kvo", EncodeDateTime(2011, 3, 5, 9, 7, 41, 0)));
  EXPECT_EQ("Mon.College_31122030_23h59.arch", NomArchive("Mon.College.kvo", EncodeDateTime(2030, 12, 31, 23, 59, 0, 0)));
}

TEST(NomArchive, ParsingKeepsOnlyValidArchiveNames) {
  struct Cas {
    const char* Nom;
    bool Archive;
    const char* Base;
    TDateTime Date;
  } cas[] = {
      {"College_05032011_09h07.arch", true, "College", EncodeDateTime(2011, 3, 5, 9, 7, 0, 0)},
      {"Mon_College_05032011_09h07.ARCH", true, "Mon_College", EncodeDateTime(2011, 3, 5, 9, 7, 0, 0)},
      {"C_29022012_23h59.arch", true, "C", EncodeDateTime(2012, 2, 29, 23, 59, 0, 0)},
      {"College_31022011_10h00.arch", false, "", {}},  // no 31 February
      {"College_29022011_10h00.arch", false, "", {}},
      {"College_05032011_25h00.arch", false, "", {}},  // the mask lets 25 through, the time does not
      {"College_05130211_10h00.arch", false, "", {}},
      {"College_05030999_10h00.arch", false, "", {}},  // the year begins with 1 to 9
      {"College_05032011_09h60.arch", false, "", {}},
      {"College-05032011_09h07.arch", false, "", {}},
      {"College_05032011-09h07.arch", false, "", {}},
      {"_05032011_09h07.arch", false, "", {}},  // no base name
      {"College_05032011_09h07.kvo", false, "", {}},
      {"College_05032011_09h07", false, "", {}},
      {"College_5032011_09h07.arch", false, "", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    QString base = "?";
    TDateTime date;
    EXPECT_EQ(c.Archive, AnalyserNomArchive(c.Nom, base, date));
    if (!c.Archive) continue;
    EXPECT_EQ(c.Base, base);
    EXPECT_EQ(c.Date.Value, date.Value);
  }
}

TEST(NomArchive, AnArchiveIsAFileEndingInArch) {
  EXPECT_TRUE(TArchivageBase::CeFichierEstUneArchive("/x/College_05032011_09h07.ARCH"));
  EXPECT_TRUE(TArchivageBase::CeFichierEstUneArchive("a.arch"));
  EXPECT_FALSE(TArchivageBase::CeFichierEstUneArchive("a.kvo"));
  EXPECT_FALSE(TArchivageBase::CeFichierEstUneArchive("a.archive"));
}

// A folder of archives and of things that look like them.
struct DossierArchives : ::testing::Test {
  QTemporaryDir Temp;
  QDir D{Temp.path()};

  void Fichier(const QString& ANom, const QByteArray& AOctets = "archive") const {
    QFile f(D.filePath(ANom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  void Dossier(const QString& ANom) const {
    ASSERT_TRUE(D.mkpath(ANom));
    QFile f(D.filePath(ANom + "/contenu.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QStringList Entrees() const {
    return D.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
  }
};

TEST_F(DossierArchives, TheOldestArchivesBeyondTheNumberGoWithTheirCompanionFolders) {
  const char* archives[] = {"College_01032011_09h00.arch", "College_02032011_09h00.arch", "College_03032011_09h00.arch",
                            "College_03032011_10h00.arch", "College_04032011_08h00.arch"};
  for (const char* a : archives) Fichier(a);
  Dossier("College_01032011_09h00");
  Dossier("College_03032011_09h00");
  Fichier("Lycee_01011999_09h00.arch");       // another base
  Fichier("College_31022011_10h00.arch");     // no date: no archive
  Fichier("College.kvo");
  Dossier("College_01011990_09h00.arch");     // a folder named like an archive
  EXPECT_TRUE(DetruireArchivesEnTrop(D.path(), "College", 3).isEmpty());
  EXPECT_EQ((QStringList{"College.kvo", "College_01011990_09h00.arch", "College_03032011_09h00",
                         "College_03032011_09h00.arch", "College_03032011_10h00.arch", "College_04032011_08h00.arch",
                         "College_31022011_10h00.arch", "Lycee_01011999_09h00.arch"}),
            Entrees());
  // within the number, nothing goes
  EXPECT_TRUE(DetruireArchivesEnTrop(D.path(), "College", 3).isEmpty());
  EXPECT_EQ(8, Entrees().size());
}

// The folder and the number come from the base file: nothing outside the
// folder is reached through a link, and a link is never taken for an archive.
TEST_F(DossierArchives, LinksAreNeitherArchivesNorCompanionsAndAreLeftAlone) {
  QTemporaryDir ailleurs;
  const QString cible = ailleurs.filePath("precieux.txt");
  {
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("précieux");
  }
  ASSERT_TRUE(QDir(ailleurs.path()).mkpath("dossier"));
  {
    QFile f(ailleurs.filePath("dossier/garde.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  Fichier("College_01032011_09h00.arch");
  Fichier("College_02032011_09h00.arch");
  Fichier("College_04032011_09h00.arch");
  ASSERT_TRUE(QFile::link(cible, D.filePath("College_01011990_09h00.arch")));         // an old "archive" that is a link
  ASSERT_TRUE(QFile::link(ailleurs.filePath("dossier"), D.filePath("College_01032011_09h00")));  // a companion link
  EXPECT_TRUE(DetruireArchivesEnTrop(D.path(), "College", 1).isEmpty());
  EXPECT_EQ((QStringList{"College_01011990_09h00.arch", "College_01032011_09h00", "College_04032011_09h00.arch"}),
            Entrees());
  EXPECT_TRUE(QFile::exists(cible));
  EXPECT_TRUE(QFile::exists(ailleurs.filePath("dossier/garde.txt")));
}

TEST_F(DossierArchives, NoArchiveOfTodayLooksAtTheDatesOfThisBaseOnly) {
  const TDateTime aujourdhui = EncodeDateTime(2011, 3, 5, 14, 0, 0, 0);
  EXPECT_TRUE(AucuneArchiveDuJour(D.filePath("absent"), "College", aujourdhui));
  Fichier("College_04032011_23h59.arch");
  Fichier("Lycee_05032011_08h00.arch");
  EXPECT_TRUE(AucuneArchiveDuJour(D.path(), "College", aujourdhui));
  Fichier("College_05032011_00h00.arch");
  EXPECT_FALSE(AucuneArchiveDuJour(D.path(), "College", aujourdhui));
}

TEST(TacheArchivage, TheFirstDailyRunIsTodayOrTomorrowAtTheSetTime) {
  struct Cas {
    int Heure, Minute;
    uint32_t HeureArchivage;
    TDateTime Attendu;
  } cas[] = {
      {23, 0, 120, EncodeDateTime(2011, 3, 6, 2, 0, 0, 0)},
      {1, 0, 120, EncodeDateTime(2011, 3, 5, 2, 0, 0, 0)},
      {2, 0, 120, EncodeDateTime(2011, 3, 6, 2, 0, 0, 0)},
      {8, 0, 1440, EncodeDateTime(2011, 3, 6, 0, 0, 0, 0)},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(c.Attendu.Value,
                ProchaineDateArchivage(EncodeDateTime(2011, 3, 5, c.Heure, c.Minute, 0, 0), c.HeureArchivage).Value, 1e-9);
}

class TEcouteurArchivage : public TObject {
  KVO_CLASS(TEcouteurArchivage, TObject)

 public:
  void SurChangement(TTacheArchivageKVO*) { ++Changements; }
  int Changements = 0;
};

TypeArchivageAutomatique Parametres(const QString& ARepertoire, uint32_t ANombreMax,
                                    std::initializer_list<TypeOptionArchivage> AOptions, uint32_t AHeure = 120) {
  TypeArchivageAutomatique p;
  p.Activation = true;
  for (TypeOptionArchivage o : AOptions) p.OptionsArchivage.Inclure(o);
  p.HeureArchivage = AHeure;
  p.Repertoire = ARepertoire;
  p.NombreMax = ANombreMax;
  return p;
}

TEST(TacheArchivage, SettingsOutOfRangeTakeTheDefaultsAndTheTaskIsActiveOnlyWhenDaily) {
  THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 23, 0, 0, 0));
  Owned<TTacheArchivageKVO> t(Create<TTacheArchivageKVO>(nullptr, false, false));
  EXPECT_FALSE(t->GetActive());
  Owned<TEcouteurArchivage> e(Create<TEcouteurArchivage>());
  t->GestionnaireEvenements().Event<TArchivageAutoChangeEvent>().Add(
      TMethod<void(TTacheArchivageKVO*)>(e.get(), &TEcouteurArchivage::SurChangement));

  struct Cas {
    const char* Nom;
    TypeArchivageAutomatique Donnes;
    bool Defauts;
  } cas[] = {
      {"hour 1500", Parametres("/a", 3, {TypeOptionArchivage::oaQuotidien}, 1500), true},
      {"maximum 0", Parametres("/a", 0, {TypeOptionArchivage::oaQuotidien}), true},
      {"hour 1440", Parametres("/a", 3, {TypeOptionArchivage::oaQuotidien}, 1440), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    t->InitialiserParametres(c.Donnes, false);
    const TypeArchivageAutomatique attendu = c.Defauts ? ParametresParDefaultArchivage() : c.Donnes;
    EXPECT_EQ(attendu.HeureArchivage, t->ParametresArchivage().HeureArchivage);
    EXPECT_EQ(attendu.NombreMax, t->ParametresArchivage().NombreMax);
    EXPECT_EQ(attendu.Activation, t->ParametresArchivage().Activation);
  }

  // active: daily, activated, an archiver registered, not forced inactive
  t->InitialiserParametres(Parametres("/a", 3, {TypeOptionArchivage::oaQuotidien}), false);
  EXPECT_FALSE(t->GetActive());  // nobody to save yet
  IPtr<TArchivageBase> a(Create<TArchivageBase>(t.get()));
  EXPECT_TRUE(t->AuMoinsUnObjetASauvegarder());
  e->Changements = 0;
  t->MiseAJourAttributsTacheArchivage(false);
  EXPECT_TRUE(t->GetActive());
  EXPECT_NEAR(EncodeDateTime(2011, 3, 6, 2, 0, 0, 0).Value, t->GetDateDebut().Value, 1e-9);
  EXPECT_DOUBLE_EQ(1.0, t->GetPeriode().EnReel());
  EXPECT_GE(e->Changements, 1);
  t->MiseAJourAttributsTacheArchivage(true);
  EXPECT_FALSE(t->GetActive());
  t->InitialiserParametres(Parametres("/a", 3, {TypeOptionArchivage::oaAChaqueOuverture}), false);
  EXPECT_FALSE(t->GetActive());
}

TEST(TacheArchivage, HoldsNestAndTellOnlyTheirChanges) {
  Owned<TTacheArchivageKVO> t(Create<TTacheArchivageKVO>(nullptr, false, false));
  Owned<TEcouteurArchivage> e(Create<TEcouteurArchivage>());
  t->GestionnaireEvenements().Event<TArchivageAutoChangeEvent>().Add(
      TMethod<void(TTacheArchivageKVO*)>(e.get(), &TEcouteurArchivage::SurChangement));
  t->SetMettreEnAttente(true);
  t->SetMettreEnAttente(true);
  t->SetMettreEnAttente(false);
  EXPECT_TRUE(t->GetMettreEnAttente());
  EXPECT_EQ(1, e->Changements);
  t->SetMettreEnAttente(false);
  t->SetMettreEnAttente(false);
  EXPECT_FALSE(t->GetMettreEnAttente());
  EXPECT_EQ(2, e->Changements);
}

TEST(TacheArchivage, TheFolderCheck) {
  QTemporaryDir temp;
  Owned<TTacheArchivageKVO> t(Create<TTacheArchivageKVO>(nullptr, false, false));
  struct Cas {
    const char* Nom;
    TypeArchivageAutomatique P;
    const char* Erreur;
  } cas[] = {
      {"off", ParametresParDefaultArchivage(), "Archivage automatique non paramétré"},
      {"relative", Parametres("archives", 3, {}), "Le répertoire de destination de l'archivage n'est pas accessible"},
      {"missing", Parametres(temp.filePath("absent"), 3, {}),
       "Le répertoire de destination de l'archivage n'est pas accessible"},
      {"writable", Parametres(temp.path(), 3, {}), ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    t->InitialiserParametres(c.P, false);
    IPtr<IErreur> erreur;
    t->VerifierRepertoire(erreur);
    EXPECT_EQ(QString(c.Erreur), erreur ? erreur->GetStrMessage() : QString());
  }
  EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The connected user, as the archiver asks.
class TUtilisateurFactice : public TObjetInterfacable, public IGestionUtilisateurConnecte {
  KVO_CLASS(TUtilisateurFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionUtilisateurConnecte)

 public:
  TUtilisateurFactice() : TObjetInterfacable(true) {}
  uint8_t GetGenre() override { return 2; }
  uint32_t GetIdent() override { return 7; }
  bool ConsultationSeulement() override { return Consultation; }
  bool Consultation = false;

 protected:
  ~TUtilisateurFactice() override = default;
};

// Archiving the open base 0, a real base file in a temporary folder.
struct ArchivageBase : TEssaiCommandesBase {
  Owned<TTacheArchivageKVO> Tache{Create<TTacheArchivageKVO>(nullptr, false, false)};
  IPtr<TArchivageBase> Archiveur{Create<TArchivageBase>(Tache.get())};
  IPtr<TUtilisateurFactice> Utilisateur{Create<TUtilisateurFactice>()};
  TEnregistrementExtension UtilisateurEnregistre{IGestionUtilisateurConnecte::IID, Utilisateur.get()};
  QString Archives;

  void SetUp() override {
    TEssaiCommandesBase::SetUp();
    Archives = F.Chemin("archives");
    ASSERT_TRUE(QDir().mkpath(Archives));
  }
  void Ouvrir(const QString& ANom = "College.kvo") {
    const QString nom = F.Chemin(ANom);
    ASSERT_TRUE(CreerNouvelleBase(nom, nullptr));
    Modifier(1, "Un");
    Dialogues->Journal.clear();
  }
  QStringList ArchivesFaites() const { return Fichiers(Archives); }
};

TEST_F(ArchivageBase, TheFirstOpeningOfTheDayArchivesOnceAndEachOpeningEveryTime) {
  Ouvrir();
  THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 9, 7, 0, 0));
  Tache->InitialiserParametres(Parametres(Archives, 5, {TypeOptionArchivage::oaAPremiereOuverture}), false);
  Archiveur->FaireSurOuvertureBase();
  EXPECT_EQ(QStringList{"College_05032011_09h07.arch"}, ArchivesFaites());
  EXPECT_EQ(QDir(Archives).filePath("College_05032011_09h07.arch"), Archiveur->NomCompletFichierArchivage());
  EXPECT_EQ(QStringList{"patience:" + TraduireCle("WinArchivageArchivageEnCours")}, Dialogues->Journal);
  horloge.Definir(EncodeDateTime(2011, 3, 5, 17, 30, 0, 0));
  Archiveur->FaireSurOuvertureBase();
  EXPECT_EQ(1, ArchivesFaites().size());
  horloge.Definir(EncodeDateTime(2011, 3, 6, 8, 0, 0, 0));
  Archiveur->FaireSurOuvertureBase();
  EXPECT_EQ(2, ArchivesFaites().size());

  Tache->InitialiserParametres(Parametres(Archives, 5, {TypeOptionArchivage::oaAChaqueOuverture}), false);
  horloge.Definir(EncodeDateTime(2011, 3, 6, 8, 1, 0, 0));
  Archiveur->FaireSurOuvertureBase();
  EXPECT_EQ(3, ArchivesFaites().size());
  EXPECT_TRUE(Journaux->Entrees.isEmpty());
  EXPECT_EQ(0, TNetBaseCommandes::ChoixDemandes);
}

TEST_F(ArchivageBase, NothingIsArchivedOffHoldForAReaderOrForANonKvoFile) {
  THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 9, 7, 0, 0));
  Ouvrir("College_01032011_09h00.arch");  // an archive opened
  Tache->InitialiserParametres(Parametres(Archives, 5, {TypeOptionArchivage::oaAChaqueOuverture}), false);
  Archiveur->FaireSurOuvertureBase();
  EXPECT_TRUE(ArchivesFaites().isEmpty());
  FermerBaseCourante(false);

  Ouvrir();
  Utilisateur->Consultation = true;
  Archiveur->FaireSurOuvertureBase();
  EXPECT_TRUE(ArchivesFaites().isEmpty());
  Utilisateur->Consultation = false;

  Tache->SetMettreEnAttente(true);
  Archiveur->FaireSurOuvertureBase();
  EXPECT_TRUE(ArchivesFaites().isEmpty());
  // a save point lifts the hold for one daily pass
  Tache->PointDeSauvegardeAutomatique();  // nothing pending: no pass
  EXPECT_TRUE(ArchivesFaites().isEmpty());
  Tache->SetMettreEnAttente(false);

  TypeArchivageAutomatique p = Parametres(Archives, 5, {TypeOptionArchivage::oaAChaqueOuverture});
  p.Activation = false;
  Tache->InitialiserParametres(p, false);
  Archiveur->FaireSurOuvertureBase();
  EXPECT_TRUE(ArchivesFaites().isEmpty());
  EXPECT_TRUE(Journaux->Entrees.isEmpty());
}

TEST_F(ArchivageBase, ARelativeFolderFromTheBaseFileIsRefusedAndJournalled) {
  Ouvrir();
  Tache->InitialiserParametres(Parametres("relatif", 5, {TypeOptionArchivage::oaAChaqueOuverture}), false);
  const QString courant = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(F.FDossier.path()));
  auto retablir = Finally([&] { QDir::setCurrent(courant); });
  Archiveur->FaireSurOuvertureBase();
  EXPECT_FALSE(QDir(F.Chemin("relatif")).exists());
  ASSERT_EQ(1, Journaux->Entrees.size());
  EXPECT_TRUE(Journaux->Entrees[0].startsWith(
      "Archivage||Exception levée lors de l'archivage à l'ouverture d'une base KVO|Le répertoire d'archivage n'est pas un chemin absolu"));
}

TEST_F(ArchivageBase, AMissingFolderIsCreatedAfterTheConfirmationOfAFolderOfTheUser) {
  Ouvrir();
  ASSERT_TRUE(QDir(Archives).removeRecursively());
  Tache->InitialiserParametres(Parametres(Archives, 5, {TypeOptionArchivage::oaAChaqueOuverture}), false);
  const QString question = "message:|" +
                           TraduireCle("WinArchivageEtSauvegardeConfirmerCreationRepertoire").replace("%s", Archives) +
                           "|[MDBYes,MDBNo]|MDTConfirmation";
  Dialogues->Reponses = {mrNo};
  Archiveur->FaireSurOuvertureBase();
  EXPECT_FALSE(QDir(Archives).exists());
  EXPECT_EQ(QStringList{question}, Dialogues->Journal);
  Dialogues->Reponses = {mrYes};
  Archiveur->FaireSurOuvertureBase();
  EXPECT_EQ(1, ArchivesFaites().size());
  // the daily pass never asks
  QDir(Archives).removeRecursively();
  Dialogues->Journal.clear();
  IPtr<IErreur> erreur;
  Archiveur->Sauvegarder(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(1, ArchivesFaites().size());
  EXPECT_TRUE(Dialogues->Lignes("message:").isEmpty());
}

bool Immuable(const QString& ANom, bool AValeur) {
  const int fd = ::open(QFile::encodeName(ANom).constData(), O_RDONLY);
  if (fd < 0) return false;
  auto fermer = Finally([&] { ::close(fd); });
  int drapeaux = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) != 0) return false;
  drapeaux = AValeur ? drapeaux | FS_IMMUTABLE_FL : drapeaux & ~FS_IMMUTABLE_FL;
  return ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
}

TEST_F(ArchivageBase, ADailyPassPrunesAndAnUndeletableArchiveIsJournalledAndToldInASelfClosingBox) {
  Ouvrir();
  ASSERT_TRUE(QDir().mkpath(Archives));
  const QString vieille = QDir(Archives).filePath("College_01012011_09h00.arch");
  const QString moyenne = QDir(Archives).filePath("College_02012011_09h00.arch");
  for (const QString& n : {vieille, moyenne}) F.EcrireOctets(n, "vieille archive");
  ASSERT_TRUE(QDir(Archives).mkpath("College_02012011_09h00"));
  if (!Immuable(vieille, true)) GTEST_SKIP() << "no immutable files here";
  auto liberer = Finally([&] { Immuable(vieille, false); });

  THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 2, 0, 30, 0));
  Tache->InitialiserParametres(Parametres(Archives, 1, {TypeOptionArchivage::oaQuotidien}), false);
  IPtr<IErreur> erreur;
  Tache->Executer(erreur);
  EXPECT_EQ((QStringList{"College_01012011_09h00.arch", "College_05032011_02h00.arch"}), ArchivesFaites());
  EXPECT_FALSE(QDir(Archives).exists("College_02012011_09h00"));
  const QString texte = TraduireCle("WinArchivageEtSauvegardePbSurvenuLorsDestruction");
  EXPECT_EQ(QStringList{"Archivage||" + texte + "|" + vieille + "|1"}, Journaux->Entrees);
  EXPECT_EQ(QStringList{"delai:5000||" + texte + "|[MDBOK]|MDTInformation"}, Dialogues->Lignes("delai:"));
  EXPECT_TRUE(Tache->GetActive());  // a pruning failure is no failed pass
  EXPECT_EQ(1, Tache->Compteur());
}

TEST_F(ArchivageBase, AFailedDailyPassIsShownInASelfClosingBox) {
  Ouvrir();
  Tache->InitialiserParametres(Parametres(Archives, 1, {TypeOptionArchivage::oaQuotidien}), false);
  Tache->SurErreurSauvegarde(nullptr);
  IPtr<IErreur> erreur;
  AjouterSousErreur(TErreur::Creer("disque plein").get(), erreur, "Erreur de Sauvegarde");
  Tache->SurErreurSauvegarde(erreur.get());
  EXPECT_EQ(QStringList{"delai:5000|Problème lors de l'archivage automatique|Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\n"
                        "disque plein|[MDBOK]|MDTInformation"},
            Dialogues->Journal);
}

}  // namespace
}  // namespace kvotest
