#include "ui/appbase/DialoguePointArret.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <atomic>

#include "core/rtl/Finally.h"

namespace kvo {

namespace {

std::atomic<int32_t> GImbrication{0};

}  // namespace

int32_t TDialoguePointArret::Imbrication() { return GImbrication.load(); }

bool TDialoguePointArret::DebogueurAttache() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  while (!f.atEnd()) {
    const QByteArray ligne = f.readLine();
    if (ligne.startsWith("TracerPid:")) return ligne.mid(10).trimmed().toLongLong() != 0;
  }
  return false;
}

QMessageBox::StandardButton TDialoguePointArret::DemanderPointArret(const QString& ATitre, const QString& ATexte) {
  QMessageBox boite(QMessageBox::Critical, ATitre, ATexte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  boite.button(QMessageBox::Yes)->setText(cArreter);
  boite.button(QMessageBox::No)->setText(cContinuer);
  boite.button(QMessageBox::Cancel)->setText(cToujoursIgnorer);
  boite.setWindowModality(Qt::ApplicationModal);
  return QMessageBox::StandardButton(boite.exec());
}

QMessageBox::StandardButton TDialoguePointArret::DemanderConfirmation(const QString& ATexte) {
  return QMessageBox::question(nullptr, QStringLiteral("Confirmation"), ATexte, QMessageBox::Yes | QMessageBox::No);
}

void TDialoguePointArret::SignalerSansDebogueur(const QString& ATexte) {
  QMessageBox::critical(nullptr, QStringLiteral("Opération impossible"), ATexte);
}

int32_t TDialoguePointArret::Afficher(const QString& ATitre, const QString& ATexte,
                                      const QString& AQuestionConfirmation) {
  ++GImbrication;
  auto fin = Finally([] { --GImbrication; });
  for (;;) {
    switch (DemanderPointArret(ATitre, ATexte)) {
      case QMessageBox::Cancel:
        if (DemanderConfirmation(AQuestionConfirmation +
                                 QStringLiteral("\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)")) ==
            QMessageBox::Yes)
          return cReponseAssertionToujoursIgnorer;
        break;
      case QMessageBox::Yes:
        if (AvecDebogueur()) return cReponseAssertionArreter;
        SignalerSansDebogueur(QStringLiteral("Aucun débugger n'a été détecté.\r\n"
                                             "Veuiller attacher un debugger au processus actuel.\r\n\r\n") +
                              QCoreApplication::applicationFilePath() + QStringLiteral(" (") +
                              QString::number(QCoreApplication::applicationPid()) + QStringLiteral(")"));
        break;
      default:
        return cReponseAssertionContinuer;
    }
  }
}

void InstallerDialoguePointArret() {
  static TDialoguePointArret dialogue;
  DefinirDialogueAssertion(&dialogue);
}

}  // namespace kvo
