#pragma once
// The common base of the product's main window: abstract commands the
// single-user main window writes, notifications from the open base (rank 0
// only), menu-state updates run when a menu is about to show (rank 0 only),
// and the restoring of a base from a backup. One main window per process.
//
//   class TEcranPrincipal : public TFenetrePrincipale { ... };   // fills the abstract operations
//   fenetre->AjouteMenuUpdate(menuFichier, [=] { actionEnregistrer->setEnabled(...); });
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "core/persistence/NetBase.h"
#include "core/rtl/Object.h"

class QMenu;

namespace kvo {

class TMiseAJourMenu;
class TAbonnementsFenetrePrincipale;

// What RestaurerBase is given (freed by its last release).
class TRestaurationBaseParams : public TObjetInterfacable {
  KVO_CLASS(TRestaurationBaseParams, TObjetInterfacable)

 public:
  TRestaurationBaseParams() : TObjetInterfacable(true) {}
  QString FNomFichierCompletARestaurer;
  QString FNomFichierCompletAEnregistrerSous;  // empty: not saved under another name
  QString FNomFichierCompletARechargerSiPb;
  bool FAvecMessage = true;

 protected:
  ~TRestaurationBaseParams() override = default;
};

class TFenetrePrincipale : public QMainWindow {
 public:
  explicit TFenetrePrincipale(QWidget* AParent = nullptr);
  ~TFenetrePrincipale() override;

  // The main window of the process, nil when none.
  static TFenetrePrincipale* Instance();

  virtual void AfficherTitre() = 0;
  virtual void SurIdle(TObject* ASender, bool& ADone) = 0;
  virtual void ActualiserMenus() = 0;
  virtual void MiseAJourPermissionsAffichageSurModeEntree() = 0;
  virtual void RemplirChoixPeriodes(TObject* AObjetPeriode, bool AvecRetaillage, bool AvecMAJColonne) {}
  virtual TObject* GetChoixPeriodes() { return nullptr; }
  virtual void FaireSurSauvegardeBase() {}
  virtual void FaireSurFermetureBase() {}
  virtual void Enregistrement(TObject* ASender) = 0;
  virtual void EffacerImagePresentation() {}
  virtual void AfficherImagePresentation() {}
  virtual void MettreAJourCommandesImagePresentation(bool AbForcerInvisible) {}
  virtual void SurFermetureImagePresentation() {}
  virtual void PanelFocusSetFocus() { setFocus(); }
  virtual void RafraichirCouleurs() {}
  virtual void RetaillerBoutonsDAffichage() {}
  virtual void NotificationCreationNetBase(TNetBase* ANetBase) {}
  virtual void NotificationChargementDechargementBase(TNetBase* AParam) {}
  virtual void NotificationDestructionBase(TNetBase* ANetBase) {}
  virtual void NotificationChangementSessionModifiee(ISessionDeTravail* ASession) { AfficherTitre(); }
  virtual void NotificationChangementNomBase(TNetBase* AParam) { AfficherTitre(); }
  // Opens a base file; true when it opened.
  virtual bool ChargerBaseAPartirDeFichierKVO(const QString& ANomFichier, bool AAvecMessage) = 0;
  // Saves the open base under a name (the save-as with an imposed choice);
  // raises on failure.
  virtual void EnregistrerBaseSousImpose(const QString& ANomFichier, bool AChoixLibre) = 0;
  // Closes the open base without the user's settings.
  virtual void FermerBaseSansParametresUtilisateur() = 0;
  // Opens the backup, saves it under the given name when asked, falls back
  // on the base to reload on failure; deferred while secondary windows had
  // to be closed. Nothing is raised to the caller.
  virtual void RestaurerBase(TObject* ARestaurationBaseParams);

  // Rank 0 only: the session flag and the base's events reach the window.
  void SAbonnerSurCreationDeLaBase(TNetBase* ANetBase);
  void SeDesabonner(TNetBase* ANetBase);
  // The procedure runs each time the menu is about to show, while the
  // current base is the one of rank 0.
  void AjouteMenuUpdate(QMenu* AMenuItem, std::function<void()> AProcObjectUpdate);

 private:
  friend class TAbonnementsFenetrePrincipale;
  void SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  Owned<TAbonnementsFenetrePrincipale> FAbonnements;
  QHash<QMenu*, TMiseAJourMenu*> FMapHMenuUpdate;  // owned
};

}  // namespace kvo
