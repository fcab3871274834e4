// The break-point dialog: its answers for each path through its boxes, the
// nesting count, and the real box offscreen with its relabelled buttons.
#include "ui/appbase/DialoguePointArret.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace kvo;

namespace kvotest {
namespace {

// The boxes answer from a script and are logged.
class TDialogueScripte : public TDialoguePointArret {
 public:
  QList<QMessageBox::StandardButton> Reponses;
  QStringList Journal;
  bool Debogueur = false;
  std::function<void()> PendantLaBoite;

 protected:
  QMessageBox::StandardButton DemanderPointArret(const QString& ATitre, const QString& ATexte) override {
    Journal << "boite:" + ATitre + "|" + ATexte + "|" + QString::number(Imbrication());
    if (PendantLaBoite) std::exchange(PendantLaBoite, nullptr)();
    return Reponses.takeFirst();
  }
  QMessageBox::StandardButton DemanderConfirmation(const QString& ATexte) override {
    Journal << "confirmation:" + ATexte;
    return Reponses.takeFirst();
  }
  void SignalerSansDebogueur(const QString& ATexte) override { Journal << "sans débogueur:" + ATexte; }
  bool AvecDebogueur() override { return Debogueur; }
};

const QString cConfirmation = "confirmation:Ignorer ?\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)";

TEST(DialoguePointArret, EachPathThroughTheBoxes) {
  using B = QMessageBox::StandardButton;
  const QString boite = "boite:Assertion|x > 0|1";
  const QString sansDebogueur = "sans débogueur:Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au "
                                "processus actuel.\r\n\r\n" +
                                QCoreApplication::applicationFilePath() + " (" +
                                QString::number(QCoreApplication::applicationPid()) + ")";
  struct Cas {
    const char* Nom;
    QList<B> Reponses;
    bool Debogueur;
    int32_t Resultat;
    QStringList Journal;
  } cas[] = {
      {"continue", {B::No}, false, cReponseAssertionContinuer, {boite}},
      {"always ignore, confirmed", {B::Cancel, B::Yes}, false, cReponseAssertionToujoursIgnorer, {boite, cConfirmation}},
      {"always ignore, not confirmed: shown again", {B::Cancel, B::No, B::No}, false, cReponseAssertionContinuer,
       {boite, cConfirmation, boite}},
      {"stop under a debugger", {B::Yes}, true, cReponseAssertionArreter, {boite}},
      {"stop without a debugger: told, shown again", {B::Yes, B::No}, false, cReponseAssertionContinuer,
       {boite, sansDebogueur, boite}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDialogueScripte d;
    d.Reponses = c.Reponses;
    d.Debogueur = c.Debogueur;
    EXPECT_EQ(c.Resultat, d.Afficher("Assertion", "x > 0", "Ignorer ?"));
    EXPECT_EQ(c.Journal, d.Journal);
    EXPECT_TRUE(d.Reponses.isEmpty());
  }
  EXPECT_EQ(0, TDialoguePointArret::Imbrication());
}

TEST(DialoguePointArret, AnAssertionInsideTheDialogOpensANestedOne) {
  TDialogueScripte premier, second;
  premier.Reponses = {QMessageBox::No};
  second.Reponses = {QMessageBox::No};
  premier.PendantLaBoite = [&] { second.Afficher("Seconde", "y", "?"); };
  EXPECT_EQ(cReponseAssertionContinuer, premier.Afficher("Premiere", "x", "?"));
  EXPECT_EQ(QStringList{"boite:Premiere|x|1"}, premier.Journal);
  EXPECT_EQ(QStringList{"boite:Seconde|y|2"}, second.Journal);
  EXPECT_EQ(0, TDialoguePointArret::Imbrication());
}

TEST(DialoguePointArret, TheRealBoxOffscreenShowsTheThreeRelabelledButtons) {
  QStringList textes;
  QString titre;
  // the box is looked for until it shows, then answered
  QTimer attente;
  attente.setInterval(10);
  QObject::connect(&attente, &QTimer::timeout, [&] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boite) return;
    attente.stop();
    titre = boite->windowTitle();
    for (QAbstractButton* b : boite->buttons()) textes << b->text();
    for (QAbstractButton* b : boite->buttons())
      if (b->text() == TDialoguePointArret::cContinuer) b->click();
  });
  attente.start();
  TDialoguePointArret d;
  EXPECT_EQ(cReponseAssertionContinuer, d.Afficher("Assertion", "x > 0", "Ignorer ?"));
  textes.sort();
  EXPECT_EQ((QStringList{"Arrêter (INT3)", "Continuer", "Tjs ignorer"}), textes);
  EXPECT_EQ("Assertion", titre);
}

}  // namespace
}  // namespace kvotest
