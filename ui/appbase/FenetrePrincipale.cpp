#include "ui/appbase/FenetrePrincipale.h"

#include <QFileInfo>
#include <QMenu>

#include "app/base/DialoguesUtilisateur.h"
#include "core/objects/MulticastEvent.h"
#include "core/persistence/SessionDeTravail.h"
#include "core/rtl/Format.h"
#include "core/tables/BaseXi.h"
#include "ui/appbase/Interfaceurs.h"

namespace kvo {

namespace {
TFenetrePrincipale* gFenetrePrincipale = nullptr;
}

// The window's handlers as methods of an object of the program.
class TAbonnementsFenetrePrincipale : public TObject {
  KVO_CLASS(TAbonnementsFenetrePrincipale, TObject)

 public:
  explicit TAbonnementsFenetrePrincipale(TFenetrePrincipale* AFenetre) : FFenetre(AFenetre) {}
  void SessionModifiee(ISessionDeTravail* ASession) { FFenetre->NotificationChangementSessionModifiee(ASession); }
  void EvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) { FFenetre->SurEvenementBase(ANetBase, AEvenement); }
  void Restaurer(TObject* AParams) { FFenetre->RestaurerBase(AParams); }

 protected:
  ~TAbonnementsFenetrePrincipale() override = default;

 private:
  TFenetrePrincipale* FFenetre;
};

TFenetrePrincipale::TFenetrePrincipale(QWidget* AParent)
    : QMainWindow(AParent), FAbonnements(Create<TAbonnementsFenetrePrincipale>(this)) {
  gFenetrePrincipale = this;
}

TFenetrePrincipale::~TFenetrePrincipale() {
  if (gFenetrePrincipale == this) gFenetrePrincipale = nullptr;
  for (TMiseAJourMenu* m : std::as_const(FMapHMenuUpdate)) m->Free();
}

TFenetrePrincipale* TFenetrePrincipale::Instance() { return gFenetrePrincipale; }

void TFenetrePrincipale::SAbonnerSurCreationDeLaBase(TNetBase* ANetBase) {
  if (!ANetBase || RangBaseCourante() != 0) return;
  TMulticastEventsManager* g = ANetBase->GestionnaireEvenements();
  g->Event<TSessionDeTravailChangeEvent>().Add({FAbonnements.get(), &TAbonnementsFenetrePrincipale::SessionModifiee});
  g->Event<TEvenementNetBase>().Add({FAbonnements.get(), &TAbonnementsFenetrePrincipale::EvenementBase});
}

void TFenetrePrincipale::SeDesabonner(TNetBase* ANetBase) {
  if (!ANetBase || RangBaseCourante() != 0) return;
  TMulticastEventsManager* g = ANetBase->GestionnaireEvenements();
  g->Event<TSessionDeTravailChangeEvent>().Remove({FAbonnements.get(), &TAbonnementsFenetrePrincipale::SessionModifiee});
  g->Event<TEvenementNetBase>().Remove({FAbonnements.get(), &TAbonnementsFenetrePrincipale::EvenementBase});
}

void TFenetrePrincipale::SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  switch (AEvenement) {
    case TypeEvenementNetBase::evt_NomBaseChange:
      NotificationChangementNomBase(ANetBase);
      break;
    case TypeEvenementNetBase::evt_ChargementBaseChangeKVO:
      NotificationChargementDechargementBase(ANetBase);
      break;
    case TypeEvenementNetBase::evt_DestructionBase:
      NotificationDestructionBase(ANetBase);
      break;
    default:
      break;
  }
}

void TFenetrePrincipale::AjouteMenuUpdate(QMenu* AMenuItem, std::function<void()> AProcObjectUpdate) {
  if (!AMenuItem) return;
  TMiseAJourMenu* nouveau = Create<TMiseAJourMenu>(std::move(AProcObjectUpdate));
  if (TMiseAJourMenu* ancien = FMapHMenuUpdate.value(AMenuItem)) {
    ancien->Free();
  } else {
    connect(AMenuItem, &QMenu::aboutToShow, this, [this, AMenuItem] {
      if (RangBaseCourante() != 0) return;
      if (TMiseAJourMenu* m = FMapHMenuUpdate.value(AMenuItem)) m->Update();
    });
    connect(AMenuItem, &QObject::destroyed, this, [this, AMenuItem] {
      if (TMiseAJourMenu* m = FMapHMenuUpdate.take(AMenuItem)) m->Free();
    });
  }
  FMapHMenuUpdate.insert(AMenuItem, nouveau);
}

void TFenetrePrincipale::RestaurerBase(TObject* ARestaurationBaseParams) {
  auto* p = dynamic_cast<TRestaurationBaseParams*>(ARestaurationBaseParams);
  if (!p) return;
  IPtr<IInterface> garde(static_cast<IInterface*>(p));  // lives through this call
  if (FermerLesFenetresSecondaires(this)) {
    // run again once the windows are gone; the queued processing holds a
    // reference to the parameters and forgets a window that went meanwhile
    QPointer<TFenetrePrincipale> fenetre(this);
    InterfaceurPrincipal()->PosteTraitementDiffere(nullptr, false, [fenetre, p, garde](TObject*) {
      if (fenetre) fenetre->RestaurerBase(p);
    });
    return;
  }
  if (!ChargerBaseAPartirDeFichierKVO(p->FNomFichierCompletARestaurer, p->FAvecMessage)) {
    try {
      FermerBaseSansParametresUtilisateur();
      ChargerBaseAPartirDeFichierKVO(p->FNomFichierCompletARechargerSiPb, p->FAvecMessage);
    } catch (...) {
    }
    return;
  }
  if (p->FNomFichierCompletAEnregistrerSous.isEmpty()) return;
  try {
    bool choixLibre = false;
    if (p->FAvecMessage && QFileInfo::exists(p->FNomFichierCompletAEnregistrerSous)) {
      const QString question = Format("Le fichier %s existe déjà. Voulez-vous le remplacer?",
                                      {QFileInfo(p->FNomFichierCompletAEnregistrerSous).fileName()});
      choixLibre = MessageDialogue(question, windowTitle(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
                                   TKvOMsgDlgType::MDTConfirmation) != mrYes;
    }
    EnregistrerBaseSousImpose(p->FNomFichierCompletAEnregistrerSous, choixLibre);
    FaireSurSauvegardeBase();
  } catch (...) {
    try {
      FermerBaseSansParametresUtilisateur();
      if (!p->FAvecMessage) ChargerBaseAPartirDeFichierKVO(p->FNomFichierCompletARechargerSiPb, false);
    } catch (...) {
    }
  }
}

}  // namespace kvo
