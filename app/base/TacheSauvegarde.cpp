#include "app/base/TacheSauvegarde.h"

#include <algorithm>

#include "app/base/ApplicationVarnholt.h"
#include "core/objects/I_InformationApplication.h"

namespace kvo {

QString TexteErreurAvecDetail(IErreur* AErreur) {
  if (!AErreur) return QString();
  QString texte = AErreur->GetStrMessage();
  const TTableauResultats fils = AErreur->Fils();
  if (fils.empty()) return texte;
  texte += QStringLiteral("\r\n\r\nDétail :\r\n");
  for (const IPtr<IResultat>& f : fils) texte += QStringLiteral("\r\n") + f->GetStrMessage();
  return texte;
}

TTacheSauvegarde::TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication)
    : TCustomTachePlanifiee(AGestionnaireEvenements, ASeulementSurRunApplication) {
  if (!ASeulementSurRunApplication) {
    FTimerNotification = new QTimer();
    FTimerNotification->setInterval(cDelaiNouvelEssaiMs);
    QObject::connect(FTimerNotification, &QTimer::timeout, [this] {
      try {
        PasseDeSauvegarde();
      } catch (...) {
        TraiterExceptionBoucle(this);
      }
    });
  }
}

void TTacheSauvegarde::BeforeDestruction() {
  delete FTimerNotification;
  FTimerNotification = nullptr;
  inherited::BeforeDestruction();
}

bool TTacheSauvegarde::Ajouter(IPtr<ISauvegardable> ASauvegardable) {
  if (!ASauvegardable) return false;
  for (const IPtr<ISauvegardable>& s : FASauvegarder)
    if (MemeObjet(s.get(), ASauvegardable.get())) return false;
  FASauvegarder.push_back(std::move(ASauvegardable));
  return true;
}

bool TTacheSauvegarde::Enlever(ISauvegardable* ASauvegardable) {
  auto it = std::find_if(FASauvegarder.begin(), FASauvegarder.end(),
                         [&](const IPtr<ISauvegardable>& s) { return MemeObjet(s.get(), ASauvegardable); });
  if (it == FASauvegarder.end()) return false;
  FASauvegarder.erase(it);
  return true;
}

void TTacheSauvegarde::Executer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  PasseDeSauvegarde();
}

void TTacheSauvegarde::PasseDeSauvegarde() {
  FErreurPasse = nullptr;
  if (!SauvegardePossible()) {
    if (FTimerNotification && !FTimerNotification->isActive()) FTimerNotification->start();
    return;
  }
  if (FTimerNotification) FTimerNotification->stop();
  ++FCompteur;
  const QString titre = QStringLiteral("Erreur de Sauvegarde");
  // Walk a copy: an object may leave the list while it saves.
  const std::vector<IPtr<ISauvegardable>> objets = FASauvegarder;
  for (const IPtr<ISauvegardable>& s : objets) {
    IPtr<IErreur> erreur;
    try {
      s->Sauvegarder(erreur);
    } catch (const Exception& e) {
      // A raised save is a failed pass like a returned error: the objects
      // after it wait for the next pass, and the failure leaves its trace.
      s->NotifierEchec(e.Message());
      if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
        j->EcrireEvenement(QStringLiteral("Sauvegarde"), QString(), 1, e.Message(),
                           QStringLiteral("Exception levée lors de la sauvegarde"));
      AjouterSousErreur(TErreur::Creer(e.Message()).get(), FErreurPasse, titre);
      break;
    }
    AjouterSousErreur(erreur.get(), FErreurPasse, titre);
  }
  if (FErreurPasse) {
    IPtr<IErreur> erreur = FErreurPasse;
    SetActive(false);
    SurErreurSauvegarde(erreur.get());
  }
}

void TTacheSauvegarde::SetActive(bool AValeur) {
  inherited::SetActive(AValeur);
  if (!AValeur && FTimerNotification) FTimerNotification->stop();
}

void TTacheSauvegarde::PointDeSauvegardeAutomatique() {
  if (SeulementSurRunApplication()) {
    IPtr<IErreur> erreur;
    static_cast<ITachePlanifiee*>(this)->ExecuterSiEcheance(erreur);
  } else if (NouvelEssaiEnAttente()) {
    IPtr<IErreur> erreur;
    Executer(erreur);
  }
}

}  // namespace kvo
