#include "ui/appbase/FenetrePrincipale.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "core/tables/BaseXi.h"
#include "tests/ui/appbase/DialoguesTemoins.h"
#include "ui/appbase/ActionsKVO_Toutes.h"
#include "ui/appbase/Interfaceurs.h"

using namespace kvo;
using namespace kvotest;

namespace {

// A main window that writes what the base commands are asked into a journal.
class TFenetreTemoin : public TFenetrePrincipale {
 public:
  void AfficherTitre() override { Journal << "titre"; }
  void SurIdle(TObject*, bool&) override {}
  void ActualiserMenus() override {}
  void MiseAJourPermissionsAffichageSurModeEntree() override {}
  void Enregistrement(TObject*) override {}
  void FaireSurSauvegardeBase() override { Journal << "apres sauvegarde"; }
  bool ChargerBaseAPartirDeFichierKVO(const QString& ANomFichier, bool AAvecMessage) override {
    Journal << QString("ouvrir %1%2").arg(QFileInfo(ANomFichier).fileName(), AAvecMessage ? "" : " sans message");
    return !Refuses.contains(QFileInfo(ANomFichier).fileName());
  }
  void EnregistrerBaseSousImpose(const QString& ANomFichier, bool AChoixLibre) override {
    Journal << QString("enregistrer sous %1%2").arg(QFileInfo(ANomFichier).fileName(), AChoixLibre ? " au choix" : "");
    if (EchecEnregistrement) throw Exception("disque plein");
  }
  void FermerBaseSansParametresUtilisateur() override { Journal << "fermer"; }
  QStringList Journal;
  QStringList Refuses;
  bool EchecEnregistrement = false;
};

TRestaurationBaseParams* Params(const QString& ARestaurer, const QString& ASous, const QString& ARecharger,
                                bool AAvecMessage) {
  auto* p = Create<TRestaurationBaseParams>();
  p->FNomFichierCompletARestaurer = ARestaurer;
  p->FNomFichierCompletAEnregistrerSous = ASous;
  p->FNomFichierCompletARechargerSiPb = ARecharger;
  p->FAvecMessage = AAvecMessage;
  return p;
}

class FenetrePrincipaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FRang = RangBaseCourante();
    SetRangBaseCourante(0);
  }
  void TearDown() override {
    SetRangBaseCourante(FRang);
    InterfaceurPrincipal()->EnleverTousLesTraitementsDifferes();
  }
  void Restaurer(TRestaurationBaseParams* AParams) {
    IPtr<IInterface> garde(static_cast<IInterface*>(AParams));
    Fenetre.RestaurerBase(AParams);
  }
  TFenetreTemoin Fenetre;
  TDialoguesEnregistres Dialogues;
  QTemporaryDir Dossier;

 private:
  uint32_t FRang = 0;
};

TEST_F(FenetrePrincipaleTest, MenuUpdatesRunOnlyWhileTheMainBaseIsCurrent) {
  QMenu menu;
  int appels = 0;
  Fenetre.AjouteMenuUpdate(&menu, [&] { ++appels; });
  Q_EMIT menu.aboutToShow();
  EXPECT_EQ(appels, 1);
  SetRangBaseCourante(1);
  Q_EMIT menu.aboutToShow();
  EXPECT_EQ(appels, 1);
  SetRangBaseCourante(0);
  Fenetre.AjouteMenuUpdate(&menu, [&] { appels += 10; });  // replaces the first
  Q_EMIT menu.aboutToShow();
  EXPECT_EQ(appels, 11);
  EXPECT_EQ(TFenetrePrincipale::Instance(), &Fenetre);
}

TEST_F(FenetrePrincipaleTest, ARestorationAskedWhileAModalWindowIsOpenRunsAfterItClosed) {
  Fenetre.show();
  QDialog modal;
  modal.setModal(true);
  modal.show();
  Restaurer(Params("sauvegarde.bak", "", "base.kvo", true));
  EXPECT_TRUE(Fenetre.Journal.isEmpty());
  EXPECT_FALSE(modal.isVisible());
  EXPECT_EQ(InterfaceurPrincipal()->NombreTraitementsDifferes(), 1);
  Owned<TActionsKVO_Toutes> actions(Create<TActionsKVO_Toutes>());
  actions->MiseAJourMenu();
  EXPECT_EQ(Fenetre.Journal, QStringList{"ouvrir sauvegarde.bak"});
  EXPECT_EQ(InterfaceurPrincipal()->NombreTraitementsDifferes(), 0);
}

TEST_F(FenetrePrincipaleTest, ARestorationSavesUnderItsNameOrFallsBackOnTheBaseToReload) {
  const QString existant = Dossier.filePath("existant.kvo");
  QFile(existant).open(QIODevice::WriteOnly);
  struct TCas {
    const char* Nom;
    QString Sous;
    bool AvecMessage;
    QStringList Refuses;
    bool EchecEnregistrement;
    std::deque<int32_t> Reponses;
    QStringList Attendu;
  };
  const std::vector<TCas> cas = {
      {"ouverture refusée", "", true, {"sauvegarde.bak"}, false, {},
       {"ouvrir sauvegarde.bak", "fermer", "ouvrir base.kvo"}},
      {"sans enregistrement", "", true, {}, false, {}, {"ouvrir sauvegarde.bak"}},
      {"cible neuve", Dossier.filePath("neuve.kvo"), true, {}, false, {},
       {"ouvrir sauvegarde.bak", "enregistrer sous neuve.kvo", "apres sauvegarde"}},
      {"cible existante remplacée", existant, true, {}, false, {mrYes},
       {"ouvrir sauvegarde.bak", "enregistrer sous existant.kvo", "apres sauvegarde"}},
      {"cible existante gardée", existant, true, {}, false, {mrNo},
       {"ouvrir sauvegarde.bak", "enregistrer sous existant.kvo au choix", "apres sauvegarde"}},
      {"échec avec messages", existant, true, {}, true, {mrYes},
       {"ouvrir sauvegarde.bak", "enregistrer sous existant.kvo", "fermer"}},
      {"échec sans messages", existant, false, {}, true, {},
       {"ouvrir sauvegarde.bak sans message", "enregistrer sous existant.kvo", "fermer",
        "ouvrir base.kvo sans message"}},
  };
  for (const TCas& c : cas) {
    Fenetre.Journal.clear();
    Fenetre.Refuses = c.Refuses;
    Fenetre.EchecEnregistrement = c.EchecEnregistrement;
    Dialogues.Dialogues->Reponses = c.Reponses;
    Dialogues.Dialogues->Journal.clear();
    Restaurer(Params("sauvegarde.bak", c.Sous, "base.kvo", c.AvecMessage));
    EXPECT_EQ(Fenetre.Journal, c.Attendu) << c.Nom;
    const bool question = !c.Reponses.empty();
    EXPECT_EQ(Dialogues.Dialogues->Journal,
              question ? QStringList{"Le fichier existant.kvo existe déjà. Voulez-vous le remplacer?"} : QStringList{})
        << c.Nom;
  }
  Fenetre.Journal.clear();
  Fenetre.RestaurerBase(nullptr);  // not restoration parameters: nothing
  EXPECT_TRUE(Fenetre.Journal.isEmpty());
}

}  // namespace
