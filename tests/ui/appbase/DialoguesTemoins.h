#pragma once
// Message boxes answered by a script for the window tests: each question is
// written to the journal and gets the next scripted answer (the default
// answer of its buttons when the script is empty). Registered while it lives.
#include <QStringList>
#include <deque>

#include "app/base/DialoguesUtilisateur.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

namespace kvotest {

class TDialoguesTemoins : public kvo::TObjetInterfacable, public kvo::IDialoguesUtilisateur {
  KVO_CLASS(TDialoguesTemoins, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IDialoguesUtilisateur)

 public:
  TDialoguesTemoins() : kvo::TObjetInterfacable(false) {}
  int32_t MessageDialogue(const QString& ATexte, const QString&, kvo::TKvOMsgDlgButtons ABoutons,
                          kvo::TKvOMsgDlgType) override {
    Journal << ATexte;
    if (Reponses.empty()) return kvo::ReponseParDefaut(ABoutons);
    const int32_t r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t,
                                   kvo::TKvOMsgDlgButtons ABoutons, kvo::TKvOMsgDlgType AGenre) override {
    return MessageDialogue(ATexte, ATitre, ABoutons, AGenre);
  }
  kvo::IPtr<kvo::IFichePatience> CreerFichePatience(const kvo::TParametresFichePatience&) override { return {}; }
  void ExecuterAvecPatience(const QString&, const std::function<void()>& ATache) override { ATache(); }

  QStringList Journal;
  std::deque<int32_t> Reponses;

 protected:
  ~TDialoguesTemoins() override = default;
};

// The scripted dialogs registered for the life of the object.
struct TDialoguesEnregistres {
  kvo::Owned<TDialoguesTemoins> Dialogues{kvo::Create<TDialoguesTemoins>()};
  TEnregistrementExtension Enregistrement{kvo::IDialoguesUtilisateur::IID,
                                          static_cast<kvo::IDialoguesUtilisateur*>(Dialogues.get())};
};

}  // namespace kvotest
