// The commands on the open base file, on a real base in a temporary folder:
// save and its ".bak", the forced local copy after a failed write, copies
// over an existing file, opening with a forced save-as, closing with the
// question on the modifications.
#include "domain/appbase/SauvegardeBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "app/base/OptionsKVO.h"
#include "core/objects/Traduction.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Finally.h"
#include "domain/appbase/I_FenetrePrincipaleBase.h"
#include "tests/domain/appbase/BaseCommandes.h"

using namespace kvo;

namespace kvotest {
namespace {

QString Cle(const char* ACle) { return TraduireCle(QString::fromLatin1(ACle)); }
QString Alerte(const QString& ATexte) { return "message:|" + ATexte + "|[MDBOK]|MDTAlerte"; }
const QString cOuiNonAnnuler = "[MDBYes,MDBNo,MDBCancel]";

// The main window as the commands see it: what it was told.
class TFenetreFactice : public TObjetInterfacable, public IFenetrePrincipaleBase {
  KVO_CLASS(TFenetreFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IFenetrePrincipaleBase)

 public:
  TFenetreFactice() : TObjetInterfacable(true) {}
  void FaireSurSauvegardeBase() override { Appels << "sauvegarde"; }
  void FaireSurFermetureBase() override { Appels << "fermeture"; }
  bool Enregistrement() override {
    Appels << "enregistrement";
    return EnregistrerBaseCourante();
  }
  void AfficherAProposAvantEnregistrerSous() override { Appels << "apropos"; }
  QStringList Appels;

 protected:
  ~TFenetreFactice() override = default;
};

struct SauvegardeBase : TEssaiCommandesBase {
  IPtr<TFenetreFactice> Fenetre{Create<TFenetreFactice>()};
  TEnregistrementExtension FenetreEnregistree{IFenetrePrincipaleBase::IID, Fenetre.get()};

  // A new base College.kvo holding one article, saved and open.
  QString BaseOuverte(const QString& ANom = "College.kvo") {
    const QString nom = F.Chemin(ANom);
    EXPECT_TRUE(CreerNouvelleBase(nom, nullptr));
    Modifier(1, "Un");
    EXPECT_TRUE(EnregistrerBaseCourante());
    Base()->SessionDeTravail()->ReInitialiserSession();
    Dialogues->Journal.clear();
    Journaux->Entrees.clear();
    return nom;
  }
};

TEST_F(SauvegardeBase, ASaveWritesTheBaseThenItsBakCopyUnderAWaitWindow) {
  const QString nom = F.Chemin("College.kvo");
  ASSERT_TRUE(CreerNouvelleBase(nom, nullptr));
  EXPECT_TRUE(NetBaseChargeeDeNumero(0));
  EXPECT_EQ(QStringList{"College.kvo"}, Fichiers());
  Modifier(1, "Un");
  Dialogues->Journal.clear();
  EXPECT_TRUE(EnregistrerBaseCourante());
  EXPECT_EQ((QStringList{"College.bak", "College.kvo"}), Fichiers());
  EXPECT_EQ(F.LireOctets(nom), F.LireOctets(F.Chemin("College.bak")));
  EXPECT_EQ((QStringList{"progression:" + Cle("WinReseau/EnregistrementEnCours"), "afficher",
                         "titre:" + Cle("WinReseau/EnregistrementParametresUtil"),
                         "titre:Enregistrement des paramètres utilisateurs", "masquer"}),
            Dialogues->Journal);
  EXPECT_TRUE(Journaux->Entrees.isEmpty());
  EXPECT_TRUE(EnregistrerBaseEtNotifier());
  EXPECT_EQ(QStringList{"sauvegarde"}, Fenetre->Appels);
}

// A save that cannot be written is journalled, told, offered a save-as and,
// that refused, copied whole into the user's "Restore" folder; the file
// where the base lives is left as it was and gets no ".bak".
TEST_F(SauvegardeBase, AFailedWriteEndsInTheForcedLocalCopy) {
  struct Cas {
    const char* Nom;
    std::function<void()> Echec;
    QString Description, Detail;
    QStringList Messages;
  } cas[] = {
      {"write error", [] { throw EExceptionEcritureFichier(QStringLiteral("disque arraché")); },
       "Exception EResultat levée à l'écriture", "disque arraché", {Alerte(Cle("WinFichier/EcritureImpossible"))}},
      {"disk not ready", [] { throw EExceptionEcritureDisqueNonPret(QStringLiteral("Le lecteur n'est pas prêt")); },
       "Exception EResultat levée à l'écriture", "Le lecteur n'est pas prêt",
       {Alerte("Le lecteur n'est pas prêt"), Alerte(Cle("WinFichier/EcritureImpossible"))}},
      {"other exception", [] { throw EInOutError(QStringLiteral("E/S")); }, "Exception générique levée à l'ecriture",
       "E/S", {Alerte(Cle("WinFichier/EcritureImpossible"))}},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const QString nom = BaseOuverte(QString("College%1.kvo").arg(++n));
    QFile::remove(F.Chemin(QString("College%1.bak").arg(n)));
    const QByteArray avant = F.LireOctets(nom);
    THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 9, 7, n, 0));
    Modifier(2, "Deux");
    // the disk of the base fails; another name would be written
    Base()->Echec = [this, nom, &c] {
      if (Base()->NomBase() == nom) c.Echec();
    };
    TNetBaseCommandes::ChoixDemandes = 0;

    EXPECT_FALSE(EnregistrerBaseCourante());
    EXPECT_EQ(c.Messages, Dialogues->Lignes("message:"));
    EXPECT_EQ(1, TNetBaseCommandes::ChoixDemandes);  // save-as offered, refused
    EXPECT_EQ(avant, F.LireOctets(nom));
    EXPECT_FALSE(QFile::exists(F.Chemin(QString("College%1.bak").arg(n))));

    const QString restauration = RepertoireRestauration();
    EXPECT_TRUE(restauration.startsWith(F.Chemin("donnees")));
    const QString copie = restauration + QString("2011030509070%1_College%1.kvo").arg(n);
    EXPECT_TRUE(QFile::exists(copie)) << copie.toStdString();
    const QString detail = copie + " sur " + NomOrdinateur();
    EXPECT_EQ((QStringList{"Sauvegarde||" + c.Description + "|" + c.Detail + "|1",
                           "Sauvegarde||Ecriture forcée en local INIT|Nom Base : " + nom + "|1",
                           "Sauvegarde||Ecriture forcée en local Tentative d'écriture|" + detail + "|1",
                           "Sauvegarde||Ecriture forcée en local SUCCES|" + detail + "|1"}),
              Journaux->Entrees);
    // the copy is a whole base holding the unsaved article
    Base()->Echec = nullptr;
    FermerBaseCourante(false);
    ASSERT_TRUE(OuvrirBase(copie, false, false, 0));
    EXPECT_EQ(2u, static_cast<TBaseXiStockee*>(Base()->BaseXi())->Table()->ListeArticlesParIdent().size());
    FermerBaseCourante(false);
  }
  EXPECT_LE(NomOrdinateur().size(), 15);
}

TEST_F(SauvegardeBase, ASaveAsChosenAfterAFailedWriteMakesNoForcedCopy) {
  const QString nom = BaseOuverte();
  Base()->Echec = [this, nom] {
    if (Base()->NomBase() == nom) throw EExceptionEcritureFichier(QStringLiteral("disque arraché"));
  };
  TNetBaseCommandes::Choix = {F.Chemin("Ailleurs.kvo")};
  EXPECT_FALSE(EnregistrerBaseCourante());
  EXPECT_EQ(F.Chemin("Ailleurs.kvo"), NomBaseDeNumero(0));
  EXPECT_TRUE(QFile::exists(F.Chemin("Ailleurs.kvo")));
  EXPECT_EQ(1, Journaux->Entrees.size());
  EXPECT_TRUE(Fichiers(RepertoireRestauration()).isEmpty());
  EXPECT_EQ((QStringList{"apropos", "sauvegarde"}), Fenetre->Appels);
}

// The existing file is never deleted first: "No" leaves it, "Yes" replaces
// it by the whole copy.
TEST_F(SauvegardeBase, ACopyOverAnExistingFileAsksFirst) {
  BaseOuverte();
  const QString cible = F.Chemin("Copie.kvo");
  struct Cas {
    int32_t Reponse;
    bool Remplace;
  } cas[] = {{mrNo, false}, {mrYes, true}};
  for (const Cas& c : cas) {
    F.EcrireOctets(cible, "ancien contenu");
    Dialogues->Reponses = {c.Reponse};
    IPtr<IErreur> erreur;
    EnregistrerUneCopieDeLaBase(cible, true, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(c.Remplace, F.LireOctets(cible) != "ancien contenu");
    EXPECT_EQ("message:|" + Cle("WinFichier/FichierExisteDeja").replace("%s", "\r\n") + "|[MDBYes,MDBNo]|MDTConfirmation",
              Dialogues->Journal.last());
  }
  // no file there: no question
  Dialogues->Journal.clear();
  IPtr<IErreur> erreur;
  EnregistrerUneCopieDeLaBase(F.Chemin("Autre.kvo"), true, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(Dialogues->Journal.isEmpty());
  EXPECT_TRUE(QFile::exists(F.Chemin("Autre.kvo")));
}

TEST_F(SauvegardeBase, ARecoveryFileForcesASaveAsAndARefusalLeavesNoBase) {
  const QString nom = BaseOuverte();
  FermerBaseCourante(true);
  const QString recuperation = F.Chemin("College.~KVO");
  ASSERT_TRUE(QFile::copy(nom, recuperation));

  EXPECT_FALSE(OuvrirBase(recuperation, false, true, 0));
  EXPECT_EQ(1, TNetBaseCommandes::ChoixDemandes);
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));

  TNetBaseCommandes::Choix = {F.Chemin("Recuperee.kvo")};
  EXPECT_TRUE(OuvrirBase(recuperation, false, true, 0));
  EXPECT_EQ(F.Chemin("Recuperee.kvo"), NomBaseDeNumero(0));
  EXPECT_TRUE(QFile::exists(F.Chemin("Recuperee.kvo")));
  FermerBaseCourante(false);

  // without the version check, nothing is forced
  EXPECT_TRUE(OuvrirBase(recuperation, false, false, 0));
  EXPECT_EQ(2, TNetBaseCommandes::ChoixDemandes);
}

TEST_F(SauvegardeBase, AnOlderVersionIsForcedToSaveAsUnlessTheDeveloperOptionSaysNo) {
  const QString nom = F.Chemin("Ancienne.kvo");
  F.EcrireFichierBase(nom, Version(15, 0, 2, 0), {{1, "A"}});
  EXPECT_FALSE(OuvrirBase(nom, false, true, 0));
  EXPECT_EQ(1, TNetBaseCommandes::ChoixDemandes);
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));

  OptionsKVO().DevDesactiverSauvegardeForcee = true;
  auto retablir = Finally([] { OptionsKVO().DevDesactiverSauvegardeForcee = false; });
  ASSERT_TRUE(OuvrirBase(nom, false, true, 0));
  EXPECT_EQ(1, TNetBaseCommandes::ChoixDemandes);
  EXPECT_TRUE(NetBaseChargeeDeNumero(0));

  // closed unsaved: the file on disk is still in the older format, so the
  // user's settings are not written into it
  Modifier(2, "B");
  Fenetre->Appels.clear();
  Dialogues->Reponses = {mrNo};
  EXPECT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_EQ(0, TNetBaseCommandes::EcrituresParametresUtilisateur);
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));
  EXPECT_EQ(QStringList{"fermeture"}, Fenetre->Appels);

  // a base of the current version is closed with them
  BaseOuverte();
  TNetBaseCommandes::EcrituresParametresUtilisateur = 0;
  EXPECT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_EQ(1, TNetBaseCommandes::EcrituresParametresUtilisateur);
}

TEST_F(SauvegardeBase, TheQuestionOnModificationsAndWhereYesSaves) {
  struct Cas {
    const char* Nom;
    const char* Fichier;
    int32_t Reponse;
    bool Resultat, Enregistre;
    QStringList Appels;  // of the main window
    int Choix;           // save-as choices asked
  } cas[] = {
      {"cancel", "Annuler.kvo", mrCancel, false, false, {}, 0},
      {"no", "Non.kvo", mrNo, true, false, {}, 0},
      {"yes: the main window saves", "Oui.kvo", mrYes, true, true, {"enregistrement"}, 0},
      {"yes on an archive: save-as", "College_05032011_09h07.arch", mrYes, true, true, {"apropos", "sauvegarde"}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const QString nom = BaseOuverte(c.Fichier);
    const QByteArray avant = F.LireOctets(nom);
    Modifier(2, "Deux");
    Fenetre->Appels.clear();
    Dialogues->Journal.clear();
    TNetBaseCommandes::ChoixDemandes = 0;
    TNetBaseCommandes::Choix = {F.Chemin("Nouvelle.kvo")};
    Dialogues->Reponses = {c.Reponse};
    bool enregistre = !c.Enregistre;
    EXPECT_EQ(c.Resultat, DemanderEnregistrementModifications(enregistre));
    EXPECT_EQ(c.Enregistre, enregistre);
    EXPECT_EQ(QStringList{"message:|" + Cle("WinFichier/EnregistrerModifs") + "|" + cOuiNonAnnuler + "|MDTConfirmation"},
              Dialogues->Lignes("message:"));
    EXPECT_EQ(c.Appels, Fenetre->Appels);
    EXPECT_EQ(c.Choix, TNetBaseCommandes::ChoixDemandes);
    if (c.Choix) {
      EXPECT_EQ(avant, F.LireOctets(nom));  // the archive itself is never overwritten
    }
    FermerBaseCourante(false);
    QFile::remove(F.Chemin("Nouvelle.kvo"));
  }
  // nothing modified: no question
  BaseOuverte();
  bool enregistre = true;
  EXPECT_TRUE(DemanderEnregistrementModifications(enregistre));
  EXPECT_FALSE(enregistre);
  EXPECT_TRUE(Dialogues->Journal.isEmpty());
}

TEST_F(SauvegardeBase, AReadingAbandonedForABackupOpensTheBackup) {
  const QString nom = BaseOuverte();
  FermerBaseCourante(false);
  const QString backup = F.Chemin("College.sauve");
  ASSERT_TRUE(QFile::copy(nom, backup));
  TNetBaseCommandes::LectureVersBackup = nom;
  TNetBaseCommandes::Backup = backup;
  EXPECT_TRUE(OuvrirBase(nom, false, true, 0));
  EXPECT_EQ(backup, NomBaseDeNumero(0));
  EXPECT_TRUE(Dialogues->Lignes("message:").isEmpty());
}

TEST_F(SauvegardeBase, AFileThatIsNoBaseIsToldAndLeavesNoBase) {
  const QString nom = F.Chemin("Texte.kvo");
  F.EcrireOctets(nom, "ceci n'est pas une base");
  EXPECT_FALSE(OuvrirBase(nom, false, true, 0));
  EXPECT_EQ(1, Dialogues->Lignes("message:").size());
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));
  EXPECT_EQ(QByteArray("ceci n'est pas une base"), F.LireOctets(nom));
}

TEST_F(SauvegardeBase, StateBitsAreActivatedOnTheBaseBeforeItIsRead) {
  const QString nom = BaseOuverte();
  FermerBaseCourante(false);
  const uint16_t bits = uint16_t(1u << int(TypeEtatBase::ebIgnorerParametresUtilisateurs));
  ASSERT_TRUE(OuvrirBase(nom, false, true, bits));
  EXPECT_TRUE(Base()->EtatsBase().Contient(TypeEtatBase::ebIgnorerParametresUtilisateurs));
  EXPECT_FALSE(Base()->EtatsBase().Contient(TypeEtatBase::ebEnFusion));
}

}  // namespace
}  // namespace kvotest
