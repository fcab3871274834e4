#pragma once
// Windows reach one another without knowing their classes: every open window
// registers under a fixed name in the main interfacer, with a form
// interfacer that makes its components, image buttons and named processings
// reachable by name and holds the window's own interface. The main
// interfacer also finds the menu commands by name and keeps the queue of
// deferred processings that the menu-state update runs one per idle pass.
//
//   TInterfaceurDeFiche* i = InterfaceurPrincipal()->AjouteFiche(this, "JFicheCours");
//   i->Ajoute(grille, "Grille");
//   InterfaceurPrincipal()->PosteTraitementDiffere(params, true, [](TObject* p) { ... });
//   InterfaceurPrincipal()->EnleveFiche("JFicheCours");   // when the window closes
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Proprietes.h"
#include "core/rtl/ObjectList.h"
#include "core/rtl/Object.h"

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace kvo {

class TVHFlatBoutonImage;

// A processing takes one argument, an object of the program (nil allowed).
using TProcedureTraitement = std::function<void(TObject* ASender)>;

class TTraitement : public TObject {
  KVO_CLASS(TTraitement, TObject)

 public:
  explicit TTraitement(TProcedureTraitement ANotifyEvent) : FNotifyEvent(std::move(ANotifyEvent)) {}
  TProcedureTraitement FNotifyEvent;

 protected:
  ~TTraitement() override = default;
};

class TTraitementDiffere : public TTraitement {
  KVO_CLASS(TTraitementDiffere, TTraitement)

 public:
  TTraitementDiffere(TProcedureTraitement ANotifyEvent, TObject* ASender, bool ALibererSender)
      : TTraitement(std::move(ANotifyEvent)), FSender(ASender), FLibererSender(ALibererSender) {}
  // Runs the processing with its argument.
  void Executer() const;

  TObject* FSender;
  bool FReporter = false;
  bool FLibererSender;

 protected:
  ~TTraitementDiffere() override;
};

// An update procedure of a menu, run when the menu is about to show.
class TMiseAJourMenu : public TObject {
  KVO_CLASS(TMiseAJourMenu, TObject)

 public:
  explicit TMiseAJourMenu(std::function<void()> AProcObjectUpdate) : FProcObjectUpdate(std::move(AProcObjectUpdate)) {}
  void Update() {
    if (FProcObjectUpdate) FProcObjectUpdate();
  }
  std::function<void()> FProcObjectUpdate;

 protected:
  ~TMiseAJourMenu() override = default;
};

// A menu command of the program: its click handler takes the sender, the
// command's own object face when the caller gives none.
class TMenuItemKVO;
class TObjetCommande : public TObject {
  KVO_CLASS(TObjetCommande, TObject)

 public:
  explicit TObjetCommande(TMenuItemKVO* AItem) : FItem(AItem) {}
  TMenuItemKVO* Item() const { return FItem; }

 protected:
  ~TObjetCommande() override = default;

 private:
  TMenuItemKVO* FItem;
};

class TInterfaceurDeFiche : public TObjetInterfacable {
  KVO_CLASS(TInterfaceurDeFiche, TObjetInterfacable)

 public:
  TInterfaceurDeFiche() : TObjetInterfacable(false) {}

  // A button without a name is ignored.
  void Ajoute(TVHFlatBoutonImage* AVHFlatBoutonImage);
  void Enleve(TVHFlatBoutonImage* AVHFlatBoutonImage);
  // Under ANom, the component's own name when ANom is empty; a second
  // component under a name replaces the first.
  void Ajoute(QObject* AComponent, const QString& ANom = QString());
  void Enleve(QObject* AComponent, const QString& ANom = QString());

  void AjouteTraitement(const QString& ANom, TProcedureTraitement ANotifyEvent);
  // Runs the named processing when there is one; frees the argument
  // afterwards when asked, even when the name is unknown.
  void ExecuteTraitement(const QString& ANom, TObject* AParametre = nullptr, bool ADestroyParam = false);

  TVHFlatBoutonImage* VHFlatBoutonImageParNom(const QString& ANom) const;
  QObject* ComposantParNom(const QString& ANom) const;
  // Nil when absent or of another class.
  template <class T>
  T* ComposantParNom(const QString& ANom) const {
    return dynamic_cast<T*>(ComposantParNom(ANom));
  }
  // The component "ComposantFiche": the window itself.
  QWidget* Fiche() const;
  TProprietes* Proprietes();
  IPtr<IInterface> InterfaceStd() const { return FInterface; }
  void SetInterfaceStd(IInterface* AInterface) { FInterface = IPtr<IInterface>(AInterface); }
  // The window name it is registered under in the main interfacer.
  QString NomFiche() const { return FNomFiche; }

 protected:
  ~TInterfaceurDeFiche() override;

 private:
  friend class TInterfaceurPrincipal;
  QHash<QString, QPointer<TVHFlatBoutonImage>> FMapNomVHFlatBoutonImage;
  QHash<QString, QPointer<QObject>> FMapNomComponent;
  QHash<QString, TTraitement*> FMapNomTraitement;  // owned
  Owned<TProprietes> FProprietes;
  IPtr<IInterface> FInterface;
  QString FNomFiche;
};

class TInterfaceurPrincipal : public TInterfaceurDeFiche {
  KVO_CLASS(TInterfaceurPrincipal, TInterfaceurDeFiche)

 public:
  TInterfaceurPrincipal();

  // Registers the window under its name with a new interfacer of class T
  // (a window already registered under the name loses its interfacer).
  template <class T = TInterfaceurDeFiche>
  T* AjouteFiche(QWidget* AFiche, const QString& ANomFiche) {
    T* i = Create<T>();
    AjouteInterfaceur(AFiche, ANomFiche, i);
    return i;
  }
  void EnleveFiche(const QString& ANomFiche);
  TInterfaceurDeFiche* FicheParNom(const QString& ANomFiche) const;
  // The previous interfacer, detached and handed to the caller; nil (and
  // nothing changed) when the name is not registered.
  TInterfaceurDeFiche* ChangerInterfaceurDeFiche(const QString& ANomFiche, TInterfaceurDeFiche* AInterfaceur);

  // Every item of the menu, at every depth, under its object name.
  void Ajoute(QMenu* AMenu);
  void Ajoute(QAction* AMenuItem);
  using TInterfaceurDeFiche::Ajoute;
  QAction* CommandeParNom(const QString& ANom) const;
  // Calls the command's click handler at once with the sender (the command
  // itself when nil); false when unknown, without handler, or when it raised.
  bool ExecuteCommande(const QString& ANomCommande, TObject* ASender = nullptr);

  // Queues the command's click handler with the sender (not owned); false
  // when unknown or without handler.
  bool PosteTraitementDiffere(const QString& ANomCommande, TObject* ASender = nullptr);
  // Queues a processing with its argument (owned when ALibererSender, freed
  // with the processing, also when nothing is queued); false without one.
  bool PosteTraitementDiffere(TObject* ASender, bool ALibererSender, TProcedureTraitement ANotifyEvent);
  // The oldest queued processing (its postponement cleared), nil when none.
  TTraitementDiffere* GetLePremierTraitementDiffere();
  // Removes and frees the oldest one, unless postponed and not forced.
  void ViderLePremierTraitementDiffere(bool AbMemeSiReporte);
  void EnleverTousLesTraitementsDifferes();
  int32_t NombreTraitementsDifferes() const { return FListeTraitementDiffere->Count(); }

 protected:
  ~TInterfaceurPrincipal() override;

 private:
  void AjouteInterfaceur(QWidget* AFiche, const QString& ANomFiche, TInterfaceurDeFiche* AInterfaceur);
  QHash<QString, QPointer<QAction>> FMapNomCommandeMenuItem;
  Owned<TObjectList> FListeTraitementDiffere;
  QHash<QString, TInterfaceurDeFiche*> FMapNomFiche;  // owned
};

// The one main interfacer of the process: made on first use (or by this
// unit's module), freed by the module's finalisation.
TInterfaceurPrincipal* InterfaceurPrincipal();
void InitialiserModule_Interfaceurs();
void FinaliserModule_Interfaceurs();

// Closes the secondary windows: every top-level widget but the main window
// (AFenetrePrincipale, else the application's first main window), the
// profile window and the hidden ones other than "AttenteReponseServeur";
// modal dialogs are rejected, the others closed. True when anything was.
bool FermerLesFenetresSecondaires(QWidget* AFenetrePrincipale = nullptr);

}  // namespace kvo
