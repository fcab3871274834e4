#include "ui/appbase/Interfaceurs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

#include "core/rtl/Finally.h"
#include "ui/appbase/MenuItemKVO.h"
#include "ui/appbase/VHFlatBoutonImage.h"

namespace kvo {

namespace {

const QString cComposantFiche = QStringLiteral("ComposantFiche");
TInterfaceurPrincipal* gInterfaceurPrincipal = nullptr;

}  // namespace

void TTraitementDiffere::Executer() const {
  if (FNotifyEvent) FNotifyEvent(FSender);
}

TTraitementDiffere::~TTraitementDiffere() {
  if (FLibererSender && FSender) FSender->Free();
}

// --- TInterfaceurDeFiche

TInterfaceurDeFiche::~TInterfaceurDeFiche() {
  for (TTraitement* t : std::as_const(FMapNomTraitement)) t->Free();
}

void TInterfaceurDeFiche::Ajoute(TVHFlatBoutonImage* AVHFlatBoutonImage) {
  if (!AVHFlatBoutonImage || AVHFlatBoutonImage->objectName().isEmpty()) return;
  FMapNomVHFlatBoutonImage.insert(AVHFlatBoutonImage->objectName(), AVHFlatBoutonImage);
}

void TInterfaceurDeFiche::Enleve(TVHFlatBoutonImage* AVHFlatBoutonImage) {
  if (!AVHFlatBoutonImage || AVHFlatBoutonImage->objectName().isEmpty()) return;
  FMapNomVHFlatBoutonImage.remove(AVHFlatBoutonImage->objectName());
}

void TInterfaceurDeFiche::Ajoute(QObject* AComponent, const QString& ANom) {
  if (!AComponent) return;
  const QString nom = ANom.isEmpty() ? AComponent->objectName() : ANom;
  if (!nom.isEmpty()) FMapNomComponent.insert(nom, AComponent);
}

void TInterfaceurDeFiche::Enleve(QObject* AComponent, const QString& ANom) {
  if (!AComponent) return;
  const QString nom = ANom.isEmpty() ? AComponent->objectName() : ANom;
  auto it = FMapNomComponent.find(nom);
  if (it != FMapNomComponent.end() && it.value() == AComponent) FMapNomComponent.erase(it);
}

void TInterfaceurDeFiche::AjouteTraitement(const QString& ANom, TProcedureTraitement ANotifyEvent) {
  TTraitement* nouveau = Create<TTraitement>(std::move(ANotifyEvent));
  if (TTraitement* ancien = FMapNomTraitement.value(ANom)) ancien->Free();
  FMapNomTraitement.insert(ANom, nouveau);
}

void TInterfaceurDeFiche::ExecuteTraitement(const QString& ANom, TObject* AParametre, bool ADestroyParam) {
  auto liberer = Finally([&] {
    if (ADestroyParam && AParametre) AParametre->Free();
  });
  if (TTraitement* t = FMapNomTraitement.value(ANom); t && t->FNotifyEvent) t->FNotifyEvent(AParametre);
}

TVHFlatBoutonImage* TInterfaceurDeFiche::VHFlatBoutonImageParNom(const QString& ANom) const {
  return FMapNomVHFlatBoutonImage.value(ANom).data();
}

QObject* TInterfaceurDeFiche::ComposantParNom(const QString& ANom) const { return FMapNomComponent.value(ANom).data(); }

QWidget* TInterfaceurDeFiche::Fiche() const { return ComposantParNom<QWidget>(cComposantFiche); }

TProprietes* TInterfaceurDeFiche::Proprietes() {
  if (!FProprietes) FProprietes.reset(Create<TProprietes>());
  return FProprietes.get();
}

// --- TInterfaceurPrincipal

TInterfaceurPrincipal::TInterfaceurPrincipal() : FListeTraitementDiffere(Create<TObjectList>(true)) {}

TInterfaceurPrincipal::~TInterfaceurPrincipal() {
  for (TInterfaceurDeFiche* i : std::as_const(FMapNomFiche)) i->Free();
}

void TInterfaceurPrincipal::AjouteInterfaceur(QWidget* AFiche, const QString& ANomFiche,
                                              TInterfaceurDeFiche* AInterfaceur) {
  EnleveFiche(ANomFiche);
  AInterfaceur->FNomFiche = ANomFiche;
  AInterfaceur->Ajoute(AFiche, cComposantFiche);
  FMapNomFiche.insert(ANomFiche, AInterfaceur);
}

void TInterfaceurPrincipal::EnleveFiche(const QString& ANomFiche) {
  if (TInterfaceurDeFiche* i = FMapNomFiche.take(ANomFiche)) i->Free();
}

TInterfaceurDeFiche* TInterfaceurPrincipal::FicheParNom(const QString& ANomFiche) const {
  return FMapNomFiche.value(ANomFiche);
}

TInterfaceurDeFiche* TInterfaceurPrincipal::ChangerInterfaceurDeFiche(const QString& ANomFiche,
                                                                      TInterfaceurDeFiche* AInterfaceur) {
  auto it = FMapNomFiche.find(ANomFiche);
  if (it == FMapNomFiche.end()) return nullptr;
  TInterfaceurDeFiche* ancien = it.value();
  if (AInterfaceur) {
    AInterfaceur->FNomFiche = ANomFiche;
    it.value() = AInterfaceur;
  } else {
    FMapNomFiche.erase(it);
  }
  ancien->FNomFiche.clear();
  return ancien;
}

void TInterfaceurPrincipal::Ajoute(QMenu* AMenu) {
  if (!AMenu) return;
  for (QAction* a : AMenu->actions()) {
    Ajoute(a);
    if (a->menu()) Ajoute(a->menu());
  }
}

void TInterfaceurPrincipal::Ajoute(QAction* AMenuItem) {
  if (AMenuItem && !AMenuItem->objectName().isEmpty())
    FMapNomCommandeMenuItem.insert(AMenuItem->objectName(), AMenuItem);
}

QAction* TInterfaceurPrincipal::CommandeParNom(const QString& ANom) const {
  return FMapNomCommandeMenuItem.value(ANom).data();
}

namespace {

TMenuItemKVO* CommandeAvecGestionnaire(const TInterfaceurPrincipal& AInterfaceur, const QString& ANom) {
  auto* item = dynamic_cast<TMenuItemKVO*>(AInterfaceur.CommandeParNom(ANom));
  return item && item->OnClick ? item : nullptr;
}

}  // namespace

bool TInterfaceurPrincipal::ExecuteCommande(const QString& ANomCommande, TObject* ASender) {
  TMenuItemKVO* item = CommandeAvecGestionnaire(*this, ANomCommande);
  if (!item) return false;
  try {
    item->OnClick(ASender ? ASender : item->ObjetCommande());
    return true;
  } catch (...) {
    return false;
  }
}

bool TInterfaceurPrincipal::PosteTraitementDiffere(const QString& ANomCommande, TObject* ASender) {
  TMenuItemKVO* item = CommandeAvecGestionnaire(*this, ANomCommande);
  if (!item) return false;
  // The handler is copied now: the command may go away before the queue runs.
  FListeTraitementDiffere->Add(
      Create<TTraitementDiffere>(item->OnClick, ASender ? ASender : item->ObjetCommande(), false));
  return true;
}

bool TInterfaceurPrincipal::PosteTraitementDiffere(TObject* ASender, bool ALibererSender,
                                                   TProcedureTraitement ANotifyEvent) {
  if (!ANotifyEvent) {
    if (ALibererSender && ASender) ASender->Free();
    return false;
  }
  FListeTraitementDiffere->Add(Create<TTraitementDiffere>(std::move(ANotifyEvent), ASender, ALibererSender));
  return true;
}

TTraitementDiffere* TInterfaceurPrincipal::GetLePremierTraitementDiffere() {
  if (FListeTraitementDiffere->Count() == 0) return nullptr;
  auto* t = static_cast<TTraitementDiffere*>(FListeTraitementDiffere->Items(0));
  t->FReporter = false;
  return t;
}

void TInterfaceurPrincipal::ViderLePremierTraitementDiffere(bool AbMemeSiReporte) {
  if (FListeTraitementDiffere->Count() == 0) return;
  auto* t = static_cast<TTraitementDiffere*>(FListeTraitementDiffere->Items(0));
  if (t->FReporter && !AbMemeSiReporte) return;
  FListeTraitementDiffere->Delete(0);
}

void TInterfaceurPrincipal::EnleverTousLesTraitementsDifferes() { FListeTraitementDiffere->Clear(); }

TInterfaceurPrincipal* InterfaceurPrincipal() {
  InitialiserModule_Interfaceurs();  // made on first use
  return gInterfaceurPrincipal;
}

void InitialiserModule_Interfaceurs() {
  if (!gInterfaceurPrincipal) gInterfaceurPrincipal = Create<TInterfaceurPrincipal>();
}

void FinaliserModule_Interfaceurs() { FreeAndNil(gInterfaceurPrincipal); }

// --- closing the secondary windows

namespace {

QWidget* FenetrePrincipaleApplication() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

}  // namespace

bool FermerLesFenetresSecondaires(QWidget* AFenetrePrincipale) {
  QWidget* principale = AFenetrePrincipale ? AFenetrePrincipale : FenetrePrincipaleApplication();
  QList<QPointer<QWidget>> aFermer;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == principale || w->objectName() == u"FicheProfile") continue;
    const Qt::WindowType genre = w->windowType();
    if (genre == Qt::Popup || genre == Qt::ToolTip || genre == Qt::SplashScreen || genre == Qt::Desktop) continue;
    if (w->isHidden() && w->objectName() != u"AttenteReponseServeur") continue;
    aFermer.append(w);
  }
  bool ferme = false;
  for (const QPointer<QWidget>& w : aFermer) {
    if (!w) continue;  // went with another one
    ferme = true;
    if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
    else w->close();
  }
  return ferme;
}

}  // namespace kvo
