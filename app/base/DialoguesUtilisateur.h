#pragma once
// The program-wide message box and wait window, behind one interface that
// the graphical level installs (IDialoguesUtilisateur in the extension
// registry) and tests script. With none installed, the text goes to the error
// output and the default answer comes back at once.
//
//   if (MessageDialogue(texte, titre, {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
//                       TKvOMsgDlgType::MDTConfirmation) == mrYes) ...
//   IPtr<IFichePatience> f = CreerFichePatience({.Legende = "KVO", .Texte = titre});
//   f->Afficher(); f->Tracer(message); f->TerminerTraitement(); f->Cacher();
#include <QString>
#include <cstdint>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TKvOMsgDlgBtn, uint8_t, MDBYes, MDBNo, MDBCancel, MDBOK, MDBRetry, MDBHelp, MDBYesToAll, MDBNoToAll)
using TKvOMsgDlgButtons = TSet<TKvOMsgDlgBtn, 0, 7>;
KVO_ENUM(TKvOMsgDlgType, uint8_t, MDTAlerte, MDTConfirmation, MDTConseil, MDTInformation, MDTAide, MDTInterne)

// Modal results.
inline constexpr int32_t mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                         mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

// The answer of a set of buttons when nobody is asked: OK, else Yes, else
// the first button's; mrNone for none.
int32_t ReponseParDefaut(TKvOMsgDlgButtons ABoutons);

// A wait window: a caption, a text, a log, a button and a gauge.
KVO_INTERFACE(IFichePatience, IInterface, "{3B8F0E61-2C7A-4D55-9E10-6A4F7D2C81B3}")
  virtual void Afficher() = 0;
  // Appends a line to the log (prepends when the log runs backwards).
  virtual void Tracer(const QString& ATexte) = 0;
  // The button becomes "&Fermer", the log receives "Fin de traitement", and
  // the call returns once the user pressed the button.
  virtual void TerminerTraitement() = 0;
  virtual void Cacher() = 0;
};

struct TParametresFichePatience {
  QString Legende;
  QString Texte;
  bool TraceInverse = false;
  bool AvecTrace = true;
  bool Interruptible = false;
  bool AvecJauge = false;
};

KVO_INTERFACE(IDialoguesUtilisateur, IInterface, "{9C21E4D7-5B06-4F8A-A3C2-1D7E6B94F025}")
  virtual int32_t MessageDialogue(const QString& ATexte, const QString& ATitre, TKvOMsgDlgButtons ABoutons,
                                  TKvOMsgDlgType AGenre) = 0;
  // Closes by itself after ADelai milliseconds.
  virtual int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t ADelai,
                                           TKvOMsgDlgButtons ABoutons, TKvOMsgDlgType AGenre) = 0;
  virtual IPtr<IFichePatience> CreerFichePatience(const TParametresFichePatience& AParametres) = 0;
  // Runs the task while a wait window shows the text.
  virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATache) = 0;
};

int32_t MessageDialogue(const QString& ATexte, const QString& ATitre, TKvOMsgDlgButtons ABoutons,
                        TKvOMsgDlgType AGenre);
int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t ADelai,
                                 TKvOMsgDlgButtons ABoutons, TKvOMsgDlgType AGenre);
IPtr<IFichePatience> CreerFichePatience(const TParametresFichePatience& AParametres);
void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATache);

}  // namespace kvo
