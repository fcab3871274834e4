#include "core/persistence/FichiersBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvo {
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

class TFichiersBaseTest : public TFichiersBase {
  KVO_CLASS(TFichiersBaseTest, TFichiersBase)

 public:
  QStringList Manquants;

 protected:
  void TraiterFichiersManquants(const QStringList& AManquants) override { Manquants += AManquants; }
};

class FichiersBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dossier.isValid()); }
  QString Chemin(const QString& ANom) const { return Dossier.filePath(ANom); }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets = "x") {
    QDir().mkpath(QFileInfo(ANom).path());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QStringList Trie(TStringList* AListe) {
    Owned<TStringList> l(AListe);
    QStringList r;
    for (int i = 0; i < l->Count(); ++i) r << QFileInfo(l->Strings(i)).fileName();
    r.sort();
    return r;
  }
  IPtr<IGestionResultatVerrouillageFichier> Gestion() { return IPtr<IGestionResultatVerrouillageFichier>(G.get()); }

  QTemporaryDir Dossier;
  Owned<TGestionnaireTest> G{Create<TGestionnaireTest>()};
};

TEST_F(FichiersBaseTest, LectureEcritureRefuseePuisLectureSeule) {
  Ecrire(Chemin("ecole.kvo"));
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.kvo")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcriture));
  Owned<TFichiersBase> base(Create<TFichiersBase>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, {}, Gestion());
  ASSERT_EQ(G->Appels.size(), 2u);
  EXPECT_FALSE(G->Appels[0].Reussite);
  EXPECT_EQ(G->Appels[0].Mode, GOF_LectureEcriture);
  EXPECT_EQ(G->Appels[0].Prochain, GOF_LectureSeule);
  EXPECT_EQ(G->Appels[0].Echecs, QStringList{Chemin("ecole.kvo")});
  EXPECT_TRUE(G->Appels[1].Reussite);
  EXPECT_EQ(base->ModeOuvertureFichier(), GOF_LectureSeule);
  EXPECT_TRUE(base->FichierControleOuvert());
}

TEST_F(FichiersBaseTest, ToutEchoueLesFichiersRestentFermesEtLeModeInchange) {
  Ecrire(Chemin("ecole.kvo"));
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.kvo")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcritureExclusive));
  Owned<TFichiersBase> base(Create<TFichiersBase>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, {}, Gestion());
  ASSERT_EQ(G->Appels.size(), 2u);
  EXPECT_EQ(G->Appels[1].Prochain, GOF_Aucun);
  EXPECT_EQ(base->ModeOuvertureFichier(), GOF_Aucun);
  EXPECT_FALSE(base->FichierControleOuvert());
}

TEST_F(FichiersBaseTest, EchecEnCreationNeSupprimeQueLesFichiersCreesEtFermeLeControle) {
  // The second file exists and is held by another opening; the first and the
  // third are made by the attempt.
  Ecrire(Chemin("ecole.dat"), "garde");
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcriture));
  Owned<TFichiersBase> base(Create<TFichiersBase>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->AjouterFichier(Chemin("ecole.dat"), true);
  base->AjouterFichier(Chemin("ecole.idx"), true);
  base->SetEtat(TypeEtatBase::ebEnCreation, true);
  base->VerrouillerFichiers({GOF_LectureEcriture}, {}, Gestion());
  ASSERT_EQ(G->Appels.size(), 1u);
  EXPECT_EQ(G->Appels[0].Echecs, QStringList{Chemin("ecole.dat")});
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.kvo")));
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.idx")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("ecole.dat")));
  EXPECT_TRUE(autre->EstOuvert());
  // The other opening still holds its lock.
  Owned<TFichierVerrouille> sonde(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  EXPECT_FALSE(sonde->Ouvrir(GOF_LectureEcriture));
  for (int i = 0; i < base->NbFichiers(); ++i) EXPECT_FALSE(base->Fichier(i)->EstOuvert());
}

TEST_F(FichiersBaseTest, OptionsDuControleEtDesFichiersDejaOuverts) {
  Ecrire(Chemin("ecole.kvo"));
  Ecrire(Chemin("ecole.dat"));
  Owned<TFichiersBase> base(Create<TFichiersBase>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->AjouterFichier(Chemin("ecole.dat"), true);
  TypeOptionsVerrouillage pasControle;
  pasControle.Inclure(TypeOptionVerrouillage::ov_PasControleBase);
  base->VerrouillerFichiers({GOF_LectureSeule}, pasControle, Gestion());
  EXPECT_FALSE(base->Fichier(0)->EstOuvert());
  EXPECT_TRUE(base->Fichier(1)->EstOuvert());

  // Already open files are left in their mode.
  TypeOptionsVerrouillage pasVerrouilles;
  pasVerrouilles.Inclure(TypeOptionVerrouillage::ov_SeulementPasVerrouille);
  base->VerrouillerFichiers({GOF_LectureEcriture}, pasVerrouilles, Gestion());
  EXPECT_EQ(base->Fichier(0)->Mode(), GOF_LectureEcriture);
  EXPECT_EQ(base->Fichier(1)->Mode(), GOF_LectureSeule);

  // A failure closes the control file too, whatever the options.
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  base->FermerFichiers();
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcritureExclusive));
  base->VerrouillerFichiers({GOF_LectureSeule}, {}, Gestion());
  ASSERT_TRUE(base->Fichier(0)->Ouvrir(GOF_LectureSeule));
  base->VerrouillerFichiers({GOF_LectureSeule}, pasControle, Gestion());
  EXPECT_FALSE(base->Fichier(0)->EstOuvert());
}

TEST_F(FichiersBaseTest, FichierManquantALireSignaleSansEchec) {
  Ecrire(Chemin("ecole.kvo"));
  Owned<TFichiersBaseTest> base(Create<TFichiersBaseTest>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->AjouterFichier(Chemin("ecole.dat"), true);
  base->AjouterFichier(Chemin("ecole.opt"), false);
  base->VerrouillerFichiers({GOF_LectureEcriture}, {}, Gestion());
  EXPECT_EQ(base->Manquants, QStringList{Chemin("ecole.dat")});
  ASSERT_EQ(G->Appels.size(), 1u);
  EXPECT_TRUE(G->Appels[0].Reussite);
  EXPECT_EQ(base->NbFichiersManquants(), 2);
  EXPECT_EQ(base->GetTailleBase(), 1);

  // While writing the base file, a missing file to be read is created.
  base->FermerFichiers();
  base->Manquants.clear();
  base->SetEtat(TypeEtatBase::ebEcritureDansFichierBase, true);
  base->VerrouillerFichiers({GOF_LectureEcriture}, {}, Gestion());
  EXPECT_TRUE(base->Manquants.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Chemin("ecole.dat")));
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.opt")));
}

TEST_F(FichiersBaseTest, NomsDesFichiersUtilisateurs) {
  struct {
    uint8_t Genre;
    uint32_t Ident;
    const char* Util;
  } cas[] = {{1, 42, "01_0000002A.util"}, {255, 4294967295u, "FF_FFFFFFFF.util"}, {3, 42, "03_0000002A.util"}};
  for (auto& c : cas)
    EXPECT_EQ(TFichiersBase::GetNomFichierInfosUtilisateur("/b/Ecole.kvo", c.Genre, c.Ident),
              QString("/b/Ecole/UTILISATEURS/") + c.Util);
  EXPECT_EQ(TFichiersBase::GetNomFichierImpressionUtilisateur("/b/ Ecole .kvo", 1, 42),
            "/b/Ecole/UTILISATEURS/01_0000002A.imp");
}

TEST_F(FichiersBaseTest, ChercherFichiersBase) {
  for (const char* n : {"ecole.kvo", "ecole.SEM", "ecole.bak", "ecole.dat", "ecole.kvo.old", "ecole2.kvo", "autre.kvo"})
    Ecrire(Chemin(n));
  QDir().mkpath(Chemin("ecole.dossier"));
  Ecrire(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("ecole.kvo"), 1, 1));
  QString base = Chemin("ecole.kvo");
  QStringList ignorees = TFichiersBase::ExtensionsIgnorees();
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, nullptr, false, true)),
            (QStringList{"ecole.dat", "ecole.kvo"}));
  QStringList propres{Chemin("ECOLE.KVO")};
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, &propres, true, true)),
            (QStringList{"01_00000001.util", "ecole.dat"}));
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, nullptr, false, false)),
            (QStringList{"ecole.SEM", "ecole.bak"}));
  // Neither excluding nor listing: nothing of the base's name.
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, {}, nullptr, true, false)),
            QStringList{"01_00000001.util"});
}

TEST_F(FichiersBaseTest, CopierEtDeplacerParNom) {
  Ecrire(Chemin("src/ecole.kvo"), "base");
  Ecrire(Chemin("src/ecole.dat"), "dat");
  Ecrire(Chemin("src/ecole.bak"), "bak");
  Ecrire(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("src/ecole.kvo"), 1, 1), "util");
  IPtr<IErreur> erreur;
  ASSERT_TRUE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("copie/lycee.kvo"), erreur,
                                                TFichiersBase::ExtensionsIgnorees(), true, true, false));
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(QFileInfo::exists(Chemin("copie/lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("copie/lycee.dat")));
  EXPECT_FALSE(QFileInfo::exists(Chemin("copie/lycee.bak")));
  EXPECT_TRUE(QFileInfo::exists(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("copie/lycee.kvo"), 1, 1)));
  EXPECT_TRUE(QFileInfo::exists(Chemin("src/ecole.kvo")));

  // A held file refuses the move, with its message.
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Chemin("src/ecole.kvo")));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("dep/lycee.kvo"), erreur,
                                                 {".kvo"}, false, false, true));
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(erreur->GetStrMessage().startsWith("Erreur de renommage du fichier "));
  tenu->Fermer();
  EXPECT_TRUE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("dep/lycee.kvo"), erreur,
                                                TFichiersBase::ExtensionsIgnorees(), false, true, true));
  EXPECT_FALSE(QFileInfo::exists(Chemin("src/ecole.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("dep/lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("dep/lycee.dat")));
}

TEST_F(FichiersBaseTest, CopieDesFichiersPropresEtAnnexes) {
  Ecrire(Chemin("ecole.kvo"), "base");
  Ecrire(Chemin("ecole.dat"), "dat");
  IPtr<IErreur> erreur;
  QStringList un{Chemin("ecole.kvo")};
  ASSERT_TRUE(TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("c/copie.sav"), erreur, nullptr, &un));
  EXPECT_TRUE(QFileInfo::exists(Chemin("c/copie.sav")));  // single file: the target's extension kept
  QStringList deux{Chemin("ecole.kvo"), Chemin("ecole.dat")};
  ASSERT_TRUE(
      TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("d/copie.sav"), erreur, nullptr, &deux));
  EXPECT_TRUE(QFileInfo::exists(Chemin("d/copie.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("d/copie.dat")));
  // A target held by another opening is refused with the copy message.
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Chemin("d/copie.kvo")));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(
      TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("d/copie.sav"), erreur, nullptr, &deux));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetStrMessage(),
            QString("Erreur de copie du fichier %1 en %2").arg(Chemin("ecole.kvo"), Chemin("d/copie.kvo")));
}

TEST_F(FichiersBaseTest, SupprimerBaseEtSupprimerParNom) {
  Ecrire(Chemin("ecole.kvo"));
  Ecrire(Chemin("ecole.dat"));
  QString util = TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("ecole.kvo"), 2, 7);
  Ecrire(util);
  Owned<TFichiersBase> base(Create<TFichiersBase>());
  base->AjouterFichier(Chemin("ecole.kvo"), true);
  base->AjouterFichier(Chemin("ecole.dat"), true);
  base->VerrouillerFichiers({GOF_LectureEcriture}, {}, Gestion());
  // Another reader stops the deletion at the second file; the per-user files stay.
  Owned<TFichierVerrouille> lecteur(Create<TFichierVerrouille>(Chemin("ecole.dat")));
  ASSERT_TRUE(lecteur->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(base->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("ecole.dat")));
  EXPECT_TRUE(QFileInfo::exists(util));
  lecteur->Fermer();
  // The refused file is still held by the base for writing.
  EXPECT_EQ(base->Fichier(1)->Mode(), GOF_LectureEcriture);
  base->FermerFichiers();

  Owned<TFichiersBase> seule(Create<TFichiersBase>());
  seule->AjouterFichier(Chemin("ecole.dat"), true);
  seule->VerrouillerFichiers({GOF_LectureSeule}, {}, Gestion());
  EXPECT_TRUE(seule->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(Chemin("ecole.dat")));
  EXPECT_FALSE(QFileInfo::exists(util));

  Ecrire(Chemin("lycee.kvo"));
  Ecrire(Chemin("lycee.bak"));
  EXPECT_TRUE(TFichiersBase::SupprimerFichiersBase(Chemin("lycee.kvo"), TFichiersBase::ExtensionsIgnorees(), false,
                                                   true));
  EXPECT_FALSE(QFileInfo::exists(Chemin("lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("lycee.bak")));
}

}  // namespace
}  // namespace kvo
