#include "ui/appbase/AboutBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "app/base/AccesRegistre.h"
#include "app/base/InfosVarnholt.h"
#include "app/base/OuvertureDocument.h"
#include "app/base/PaysDistribution.h"
#include "tests/ui/appbase/DialoguesTemoins.h"

using namespace kvo;
using namespace kvotest;

namespace {

QList<QUrl>& Ouverts() {
  static QList<QUrl> ouverts;
  return ouverts;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, Dossier.filePath("machine.conf"));
    const QString cle = CleInfosVarnholt(CodePaysDistribution());
    QString erreur;
    TAccesRegistre::Ecrire(TypeRacineRegistre::LocalMachine, cle,
                           {{"Nom", "Varnholt"}, {"SiteWEB", "https://www.exemple.fr"}, {"AdresseMailSAV", "sav@exemple.fr"}},
                           erreur);
    Ouverts().clear();
    FAvant = InstallerOuvreurDocument([](const QUrl& u) {
      Ouverts() << u;
      return true;
    });
  }
  void TearDown() override {
    InstallerOuvreurDocument(FAvant);
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, QString());
  }
  static void Cliquer(QWidget* AWidget) {
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(AWidget, &relache);
  }
  QTemporaryDir Dossier;

 private:
  TOuvreurDocument FAvant = nullptr;
};

TEST_F(AboutBoxTest, TheProgramFaceShowsTheContactBlockAndOpensItsAddresses) {
  TAboutBox boite(TypeInfoAPropos::AProposKvO);
  EXPECT_EQ(boite.width(), 411);
  EXPECT_TRUE(boite.PanelPropos->isVisibleTo(&boite));
  EXPECT_FALSE(boite.PanelProposBase->isVisibleTo(&boite));
  EXPECT_EQ(boite.Societe->text(), "Varnholt");
  EXPECT_TRUE(boite.Ville->isHidden());  // no first address line
  EXPECT_EQ(boite.LabelWeb->x(), boite.LabelSiteWeb->geometry().right() + 1 + 5);
  EXPECT_EQ(boite.BtnOk->geometry().right() + 1, 401);
  EXPECT_EQ(boite.height(), boite.BtnOk->geometry().bottom() + 1 + 5);
  Cliquer(boite.LabelWeb);
  Cliquer(boite.LabelEMail);
  EXPECT_EQ(Ouverts(), (QList<QUrl>{QUrl("https://www.exemple.fr"), QUrl("mailto:sav@exemple.fr")}));
}

TEST_F(AboutBoxTest, ACommentThatCannotBeWrittenIsSaidAndNothingChanges) {
  TDialoguesEnregistres dialogues;
  AfficherAProposApresEnregistrerSous() = true;
  CommentaireAProposMemorise().clear();
  TAboutBox boite(TypeInfoAPropos::AProposBase);  // no open base: the write fails
  EXPECT_TRUE(boite.PanelProposBase->isVisibleTo(&boite));
  EXPECT_FALSE(boite.CheckBoxAfficherAPropos->isChecked());
  boite.MemoApropos->setPlainText("Nouveau commentaire");
  boite.CheckBoxAfficherAPropos->setChecked(true);
  boite.BtnOKClick();
  EXPECT_EQ(dialogues.Dialogues->Journal.size(), 1);
  EXPECT_NE(boite.result(), QDialog::Accepted);
  EXPECT_TRUE(CommentaireAProposMemorise().isEmpty());
  EXPECT_TRUE(AfficherAProposApresEnregistrerSous());  // unchanged

  boite.MemoApropos->setPlainText("");  // back to the remembered comment: nothing to write
  boite.BtnOKClick();
  EXPECT_EQ(boite.result(), QDialog::Accepted);
  EXPECT_FALSE(AfficherAProposApresEnregistrerSous());
  AfficherAProposApresEnregistrerSous() = true;
}

}  // namespace
