#pragma once
// Scripted dialogs for the tests of the commands that ask the user: each
// question takes the next scripted answer (the default answer when none is
// left) and every box, wait window and task is logged:
//   "message:<title>|<text>|<buttons>|<kind>", "delai:<ms>|<title>|<text>|<buttons>|<kind>",
//   "patience:<text>".
// The wait windows of the base operations (IProgression) are logged too:
//   "progression:<text>", "titre:<text>", "afficher", "masquer".
//
//   TDialoguesScriptes d;                  // registered while it lives
//   d->Reponses = {mrNo};
#include <QList>
#include <QStringList>

#include "app/base/DialoguesUtilisateur.h"
#include "app/base/Patience.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

namespace kvotest {

class TFauxDialogues : public kvo::TObjetInterfacable, public kvo::IDialoguesUtilisateur, public kvo::IFabriquePatience {
  KVO_CLASS(TFauxDialogues, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IDialoguesUtilisateur, kvo::IFabriquePatience)

 public:
  class TProgression : public kvo::TObjetInterfacable, public kvo::IProgression {
    KVO_CLASS(TProgression, kvo::TObjetInterfacable)
    KVO_IMPLEMENTS(kvo::IProgression)

   public:
    explicit TProgression(QStringList* AJournal) : kvo::TObjetInterfacable(true), FJournal(AJournal) {}
    void SetChangeTitre(const QString& ATexte) override { *FJournal << "titre:" + ATexte; }
    void SetValeur(int32_t) override {}
    void SetValeurMax(int32_t) override {}
    void Progresser() override {}
    void Afficher() override { *FJournal << "afficher"; }
    void Masquer() override { *FJournal << "masquer"; }
    kvo::TVHPatienceOptions GetOptions() override { return {}; }
    void SetOptions(kvo::TVHPatienceOptions) override {}

   protected:
    ~TProgression() override = default;

   private:
    QStringList* FJournal;
  };

  TFauxDialogues() : kvo::TObjetInterfacable(true) {}

  int32_t MessageDialogue(const QString& ATexte, const QString& ATitre, kvo::TKvOMsgDlgButtons ABoutons,
                          kvo::TKvOMsgDlgType AGenre) override {
    Journal << "message:" + ATitre + "|" + ATexte + "|" + ABoutons.ToString() + "|" +
                   kvo::EnumTraits<kvo::TKvOMsgDlgType>::Nom(AGenre);
    return Reponse(ABoutons);
  }
  int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t ADelai,
                                   kvo::TKvOMsgDlgButtons ABoutons, kvo::TKvOMsgDlgType AGenre) override {
    Journal << "delai:" + QString::number(ADelai) + "|" + ATitre + "|" + ATexte + "|" + ABoutons.ToString() + "|" +
                   kvo::EnumTraits<kvo::TKvOMsgDlgType>::Nom(AGenre);
    return Reponse(ABoutons);
  }
  kvo::IPtr<kvo::IFichePatience> CreerFichePatience(const kvo::TParametresFichePatience&) override { return {}; }
  void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATache) override {
    Journal << "patience:" + ATexte;
    ATache();
  }
  kvo::IPtr<kvo::IProgression> CreerPatience(const QString& ATexte, kvo::TVHPatienceOptions) override {
    Journal << "progression:" + ATexte;
    return kvo::IPtr<kvo::IProgression>(kvo::Create<TProgression>(&Journal));
  }

  // The lines of the journal that begin with APrefixe.
  QStringList Lignes(const QString& APrefixe) const {
    QStringList l;
    for (const QString& s : Journal)
      if (s.startsWith(APrefixe)) l << s;
    return l;
  }

  QStringList Journal;
  QList<int32_t> Reponses;

 protected:
  ~TFauxDialogues() override = default;

 private:
  int32_t Reponse(kvo::TKvOMsgDlgButtons ABoutons) {
    return Reponses.isEmpty() ? kvo::ReponseParDefaut(ABoutons) : Reponses.takeFirst();
  }
};

// Registers a new scripted dialog under both interfaces while it lives.
class TDialoguesScriptes {
 public:
  TDialoguesScriptes()
      : FDialogues(kvo::Create<TFauxDialogues>()),
        FDialoguesEnregistres(kvo::IDialoguesUtilisateur::IID, static_cast<kvo::IDialoguesUtilisateur*>(FDialogues.get())),
        FPatienceEnregistree(kvo::IFabriquePatience::IID, static_cast<kvo::IFabriquePatience*>(FDialogues.get())) {}
  TFauxDialogues* operator->() const { return FDialogues.get(); }

 private:
  kvo::IPtr<TFauxDialogues> FDialogues;
  TEnregistrementExtension FDialoguesEnregistres;
  TEnregistrementExtension FPatienceEnregistree;
};

}  // namespace kvotest
