#include "app/base/DialoguesUtilisateur.h"

#include <cstdio>

#include "core/objects/DictionnaireExtensions.h"

namespace kvo {

namespace {

IPtr<IDialoguesUtilisateur> Dialogues() {
  return Supports<IDialoguesUtilisateur>(TSingletonDictionnaireExtensions::GetExtension(IDialoguesUtilisateur::IID));
}

void Ecrire(const QString& ATexte) { std::fprintf(stderr, "%s\n", ATexte.toLocal8Bit().constData()); }

void EcrireMessage(const QString& ATexte, const QString& ATitre) {
  Ecrire(ATitre.isEmpty() ? ATexte : ATitre + QStringLiteral(" : ") + ATexte);
}

// The wait window without a screen: its lines go to the error output.
class TFichePatienceTexte : public TObjetInterfacable, public IFichePatience {
  KVO_CLASS(TFichePatienceTexte, TObjetInterfacable)
  KVO_IMPLEMENTS(IFichePatience)

 public:
  explicit TFichePatienceTexte(const TParametresFichePatience& AParametres)
      : TObjetInterfacable(true), FParametres(AParametres) {}
  void Afficher() override { EcrireMessage(FParametres.Texte, FParametres.Legende); }
  void Tracer(const QString& ATexte) override {
    if (FParametres.AvecTrace) Ecrire(ATexte);
  }
  void TerminerTraitement() override { Tracer(QStringLiteral("Fin de traitement")); }
  void Cacher() override {}

 protected:
  ~TFichePatienceTexte() override = default;

 private:
  TParametresFichePatience FParametres;
};

}  // namespace

int32_t ReponseParDefaut(TKvOMsgDlgButtons ABoutons) {
  using enum TKvOMsgDlgBtn;
  if (ABoutons.Contient(MDBOK)) return mrOk;
  if (ABoutons.Contient(MDBYes)) return mrYes;
  static const int32_t reponses[] = {mrYes, mrNo, mrCancel, mrOk, mrRetry, mrNone, mrYesToAll, mrNoToAll};
  for (TKvOMsgDlgBtn b : ABoutons) return reponses[int(b)];
  return mrNone;
}

int32_t MessageDialogue(const QString& ATexte, const QString& ATitre, TKvOMsgDlgButtons ABoutons,
                        TKvOMsgDlgType AGenre) {
  if (IPtr<IDialoguesUtilisateur> d = Dialogues()) return d->MessageDialogue(ATexte, ATitre, ABoutons, AGenre);
  EcrireMessage(ATexte, ATitre);
  return ReponseParDefaut(ABoutons);
}

int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t ADelai,
                                 TKvOMsgDlgButtons ABoutons, TKvOMsgDlgType AGenre) {
  if (IPtr<IDialoguesUtilisateur> d = Dialogues())
    return d->MessageDialogueAvecDelai(ATexte, ATitre, ADelai, ABoutons, AGenre);
  EcrireMessage(ATexte, ATitre);
  return ReponseParDefaut(ABoutons);
}

IPtr<IFichePatience> CreerFichePatience(const TParametresFichePatience& AParametres) {
  if (IPtr<IDialoguesUtilisateur> d = Dialogues())
    if (IPtr<IFichePatience> f = d->CreerFichePatience(AParametres)) return f;
  return IPtr<IFichePatience>(Create<TFichePatienceTexte>(AParametres));
}

void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATache) {
  if (IPtr<IDialoguesUtilisateur> d = Dialogues()) {
    d->ExecuterAvecPatience(ATexte, ATache);
    return;
  }
  Ecrire(ATexte);
  if (ATache) ATache();
}

}  // namespace kvo
