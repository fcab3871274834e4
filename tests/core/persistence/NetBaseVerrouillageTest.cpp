#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/FichiersBase.h"
#include "tests/core/persistence/BaseTestFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeModeOuvertureFichier;

struct TAppel {
  bool Reussite;
  TypeModeOuvertureFichier Mode, Prochain;
  QStringList Echecs;
};

class TGestionnaireTest : public TObjetInterfacable, public IGestionResultatVerrouillageFichier {
  KVO_CLASS(TGestionnaireTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionResultatVerrouillageFichier)

 public:
  TGestionnaireTest() : TObjetInterfacable(false) {}
  std::vector<TAppel> Appels;
  void GestionEchecVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AProchain,
                                const QStringList& AEchecs) override {
    Appels.push_back({false, AMode, AProchain, AEchecs});
  }
  void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode) override {
    Appels.push_back({true, AMode, GOF_Aucun, {}});
  }
};

// The control file ".ctl" and two more files, ".dat" and ".idx".
class TNetBaseTroisFichiers : public TNetBaseFixture {
  KVO_CLASS_NET_BASE(TNetBaseTroisFichiers, TNetBaseFixture)

 public:
  using TNetBaseFixture::TNetBaseFixture;
  void DeclarerNetDonnees() override {
    inherited::DeclarerNetDonnees();
    AttacherNetDonnee(QStringLiteral(".dat"), Create<TDonneeAncienne>(this, QStringLiteral("DAT")));
    AttacherNetDonnee(QStringLiteral(".idx"), Create<TDonneeAncienne>(this, QStringLiteral("IDX")));
  }

 protected:
  ~TNetBaseTroisFichiers() override = default;
};

class NetBaseVerrouillageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FBaseXi = Create<TBaseXiStockee>(0u);
    B = Create<TNetBaseTroisFichiers>(0u, FBaseXi, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                      &TNetControleBaseTest::CreateControleBase,
                                      &CreerSessionDeTravail<TSessionModifiable>);
    B->SetVersion(VersionEcritureFixture(), false);
    B->SetNomBase(Chemin("ecole.ctl"));
    ASSERT_EQ(B->NbNetFichiers(), 3);
  }
  void TearDown() override {
    B->Free();
    FBaseXi->Free();
  }
  QString Chemin(const QString& ANom) const { return F.Chemin(ANom); }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets = "x") { TBaseTestFixture::EcrireOctets(ANom, AOctets); }
  void EcrireTous() {
    for (const char* n : {"ecole.ctl", "ecole.dat", "ecole.idx"}) Ecrire(Chemin(n));
  }
  static bool Libre(const QString& ANom) {
    Owned<TFichierVerrouille> sonde(Create<TFichierVerrouille>(ANom));
    return sonde->Ouvrir(GOF_LectureEcritureExclusive);
  }
  bool AucunOuvert() const {
    for (int32_t i = 0; i < B->NbNetFichiers(); ++i)
      if (B->NetFichier(i)->FichierOuvert()) return false;
    return true;
  }

  TBaseTestFixture F;
  TBaseXiStockee* FBaseXi = nullptr;
  TNetBaseTroisFichiers* B = nullptr;
  Owned<TGestionnaireTest> G{Create<TGestionnaireTest>()};
};

TEST_F(NetBaseVerrouillageTest, LectureEcritureRefuseePuisLectureSeule) {
  EcrireTous();
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcriture));
  B->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, {}, G.get());
  ASSERT_EQ(G->Appels.size(), 2u);
  EXPECT_FALSE(G->Appels[0].Reussite);
  EXPECT_EQ(G->Appels[0].Mode, GOF_LectureEcriture);
  EXPECT_EQ(G->Appels[0].Prochain, GOF_LectureSeule);
  EXPECT_EQ(G->Appels[0].Echecs, QStringList{Chemin("ecole.dat")});
  EXPECT_TRUE(G->Appels[1].Reussite);
  EXPECT_EQ(B->ModeOuvertureFichier(), GOF_LectureSeule);
  EXPECT_TRUE(B->FichierControleOuvert());
  EXPECT_EQ(B->GetTailleBase(), 3);
}

TEST_F(NetBaseVerrouillageTest, ToutEchoueFichiersFermesModeInchange) {
  EcrireTous();
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.ctl")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcritureExclusive));
  // The base's own handler hears it when none is given.
  B->SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier>(G.get()));
  B->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, {}, nullptr);
  ASSERT_EQ(G->Appels.size(), 2u);
  EXPECT_EQ(G->Appels[1].Prochain, GOF_Aucun);
  EXPECT_EQ(B->ModeOuvertureFichier(), GOF_Aucun);
  EXPECT_TRUE(AucunOuvert());
  B->SetGestionnaireResultatVerrouillageFichiers(nullptr);
}

TEST_F(NetBaseVerrouillageTest, EchecEnCreationNeSupprimeQueLesFichiersCrees) {
  Ecrire(Chemin("ecole.dat"), "garde");
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcriture));
  B->ActiverEtatBase(TypeEtatBase::ebEnCreation);
  B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get());
  ASSERT_EQ(G->Appels.size(), 1u);
  EXPECT_EQ(G->Appels[0].Echecs, QStringList{Chemin("ecole.dat")});
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.ctl")));
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.idx")));
  EXPECT_EQ(TBaseTestFixture::LireOctets(Chemin("ecole.dat")), QByteArray("garde"));
  // The other opening keeps its lock.
  Owned<TFichierVerrouille> sonde(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  EXPECT_FALSE(sonde->Ouvrir(GOF_LectureEcriture));
  EXPECT_TRUE(AucunOuvert());
}

TEST_F(NetBaseVerrouillageTest, OptionsDuControleEtDesFichiersDejaOuverts) {
  EcrireTous();
  TypeOptionsVerrouillage pasControle{TypeOptionVerrouillage::ov_PasControleBase};
  B->VerrouillerFichiers({GOF_LectureSeule}, pasControle, G.get());
  EXPECT_FALSE(B->NetFichier(0)->FichierOuvert());
  EXPECT_TRUE(B->NetFichier(1)->FichierOuvert());

  TypeOptionsVerrouillage pasVerrouilles{TypeOptionVerrouillage::ov_SeulementPasVerrouille};
  B->VerrouillerFichiers({GOF_LectureEcriture}, pasVerrouilles, G.get());
  EXPECT_EQ(B->NetFichier(0)->Fichier()->ModeOuverture(), GOF_LectureEcriture);
  EXPECT_EQ(B->NetFichier(1)->Fichier()->ModeOuverture(), GOF_LectureSeule);

  // A failure closes the control file too, whatever the options.
  B->FermerFichiers();
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcritureExclusive));
  ASSERT_FALSE(B->NetFichier(0)->OuvrirFichier(GOF_LectureSeule, false));
  B->VerrouillerFichiers({GOF_LectureSeule}, pasControle, G.get());
  EXPECT_TRUE(AucunOuvert());
}

TEST_F(NetBaseVerrouillageTest, FichierManquantALireSignaleSansEchec) {
  Ecrire(Chemin("ecole.ctl"));
  Ecrire(Chemin("ecole.idx"));
  B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get());
  EXPECT_EQ(B->FichiersManquants, QStringList{Chemin("ecole.dat")});
  ASSERT_EQ(G->Appels.size(), 1u);
  EXPECT_TRUE(G->Appels[0].Reussite);
  EXPECT_EQ(B->NbFichiersManquants(), 1);

  // The hook may refuse: the exception ends the locking.
  B->FermerFichiers();
  B->RefuserFichiersManquants = true;
  EXPECT_THROW(B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get()), EExceptionFichierManquant);
  B->RefuserFichiersManquants = false;
  B->FermerFichiers();

  // While the base file is written, a missing file to be read is created.
  B->FichiersManquants.clear();
  B->ActiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
  B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get());
  EXPECT_TRUE(B->FichiersManquants.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Chemin("ecole.dat")));
  B->DesactiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
}

// The lock holds against another process, not only another descriptor.
TEST_F(NetBaseVerrouillageTest, VerrouEntreDeuxProcessus) {
  EcrireTous();
  B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get());
  ASSERT_EQ(B->ModeOuvertureFichier(), GOF_LectureEcriture);
  const std::string nom = Chemin("ecole.ctl").toStdString();
  auto essai = [&](TypeModeOuvertureFichier AMode) {
    const pid_t pid = fork();
    if (pid == 0) {
      Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(QString::fromStdString(nom)));
      _exit(f->Ouvrir(AMode) ? 0 : 1);
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  };
  EXPECT_FALSE(essai(GOF_LectureEcriture));
  EXPECT_TRUE(essai(GOF_LectureSeule));
  B->FermerFichiers();
  EXPECT_TRUE(essai(GOF_LectureEcritureExclusive));
}

TEST_F(NetBaseVerrouillageTest, SupprimerBaseSArreteAuPremierRefus) {
  EcrireTous();
  const QString util = B->GetNomFichierInfosUtilisateur(2, 7);
  QDir().mkpath(QFileInfo(util).path());
  Ecrire(util);
  EXPECT_EQ(util, TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("ecole.ctl"), 2, 7));
  B->VerrouillerFichiers({GOF_LectureEcriture}, {}, G.get());
  Owned<TFichierVerrouille> lecteur(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(lecteur->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(B->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.ctl")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("ecole.dat")));
  EXPECT_TRUE(QFileInfo::exists(util));
  lecteur->Fermer();
  EXPECT_TRUE(B->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.idx")));
  EXPECT_FALSE(QFileInfo::exists(util));
}

TEST_F(NetBaseVerrouillageTest, CopierBaseForceLesSuffixes) {
  EcrireTous();
  B->VerrouillerFichiers({GOF_LectureEcritureExclusive}, {}, G.get());
  QDir().mkpath(Chemin("copie"));
  IPtr<IErreur> erreur = B->CopierBase(Chemin("copie/lycee.sav"));
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetStrMessage().toStdString() : std::string());
  for (const char* n : {"copie/lycee.ctl", "copie/lycee.dat", "copie/lycee.idx"})
    EXPECT_TRUE(QFileInfo::exists(Chemin(n))) << n;
}

}  // namespace
