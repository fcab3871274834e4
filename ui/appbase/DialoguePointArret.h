#pragma once
// The break-point dialog shown on a failed assertion when the developer
// options ask for it ("assertions.asm_int_3" = cAssertDialogue): a critical
// box whose buttons read "Arrêter (INT3)", "Continuer" and "Tjs ignorer".
// "Tjs ignorer" is confirmed first; "Arrêter (INT3)" answers only when a
// debugger is attached (the caller then breaks into it), otherwise the box
// says none was found and comes back. No other thread is stopped while it
// is shown.
//
//   static TDialoguePointArret dialogue;
//   DefinirDialogueAssertion(&dialogue);
#include <QMessageBox>
#include <QString>
#include <cstdint>

#include "core/containers/DialogueAssertion.h"

namespace kvo {

class TDialoguePointArret : public IDialogueAssertion {
 public:
  virtual ~TDialoguePointArret() = default;
  int32_t Afficher(const QString& ATitre, const QString& ATexte, const QString& AQuestionConfirmation) override;

  // The dialogs open at this moment (a nested one is an assertion raised
  // while the first one is shown).
  static int32_t Imbrication();
  // A debugger traces this process (TracerPid of /proc/self/status).
  static bool DebogueurAttache();

  static inline const QString cArreter = QStringLiteral("Arrêter (INT3)");
  static inline const QString cContinuer = QStringLiteral("Continuer");
  static inline const QString cToujoursIgnorer = QStringLiteral("Tjs ignorer");

 protected:
  // The boxes, as the user answers them (tests script them).
  virtual QMessageBox::StandardButton DemanderPointArret(const QString& ATitre, const QString& ATexte);
  virtual QMessageBox::StandardButton DemanderConfirmation(const QString& ATexte);
  virtual void SignalerSansDebogueur(const QString& ATexte);
  virtual bool AvecDebogueur() { return DebogueurAttache(); }
};

// Installs the program's break-point dialog as the assertion dialog.
void InstallerDialoguePointArret();

}  // namespace kvo
