#pragma once
// The dialog shown on a failed assertion when the developer asked for it: a
// title, a text and the question that confirms "Tjs ignorer". The window
// itself belongs to the user interface, which installs it; until then (and in
// programs without windows) the failure is written to the error output and
// the program goes on.
#include <QString>
#include <cstdint>

namespace kvo {

// The dialog's answers.
inline constexpr int32_t cReponseAssertionContinuer = 0;        // "Continuer"
inline constexpr int32_t cReponseAssertionArreter = 1;          // "Arrêter (INT3)", a debugger being attached
inline constexpr int32_t cReponseAssertionToujoursIgnorer = 2;  // "Tjs ignorer", confirmed

class IDialogueAssertion {
 public:
  virtual int32_t Afficher(const QString& ATitre, const QString& ATexte, const QString& AQuestionConfirmation) = 0;

 protected:
  ~IDialogueAssertion() = default;
};

// Installs the dialog (nil: none); answers the previous one. Not owned.
IDialogueAssertion* DefinirDialogueAssertion(IDialogueAssertion* ADialogue);
// Shows the installed dialog and answers its choice.
int32_t AfficherDialogueAssertion(const QString& ATitre, const QString& ATexte, const QString& AQuestionConfirmation);

}  // namespace kvo
