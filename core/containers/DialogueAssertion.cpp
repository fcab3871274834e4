#include "core/containers/DialogueAssertion.h"

#include <QDebug>
#include <utility>

namespace kvo {

namespace {
IDialogueAssertion* gDialogue = nullptr;
}

IDialogueAssertion* DefinirDialogueAssertion(IDialogueAssertion* ADialogue) {
  return std::exchange(gDialogue, ADialogue);
}

int32_t AfficherDialogueAssertion(const QString& ATitre, const QString& ATexte, const QString& AQuestionConfirmation) {
  if (gDialogue) return gDialogue->Afficher(ATitre, ATexte, AQuestionConfirmation);
  qWarning().noquote() << ATitre << "\n" << ATexte;
  return cReponseAssertionContinuer;
}

}  // namespace kvo
