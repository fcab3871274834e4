#pragma once
// The save task: a scheduled task that saves a list of savable objects when
// it is due. While saving is not possible, a timer task retries every
// 10,000 ms. The automatic backup, the archiving and the periodic backup
// copy derive from it and report a failed pass through SurErreurSauvegarde.
//
//   TTacheSauvegarde* t = Create<TTacheSauvegarde>(gestionnaire, false);
//   t->Ajouter(sauvegardable);
//   t->Executer(erreur);        // one save pass
#include <QString>
#include <QTimer>
#include <vector>

#include "app/base/TachesPlanifiees.h"
#include "core/objects/Resultat.h"

namespace kvo {

KVO_INTERFACE(ISauvegardable, IInterface, "{4387CE47-7CEF-4FB0-A376-91D92DF5A671}")
  virtual void Sauvegarder(IPtr<IErreur>& AErreur) = 0;
  // Told when its Sauvegarder raised, with the exception's message.
  virtual void NotifierEchec(const QString& AMessage) = 0;
};

KVO_INTERFACE(ITachePlanifieeSauvegarde, ITachePlanifiee, "{8A85139F-A79C-44A6-822C-35EC495268D9}")
  virtual bool AuMoinsUnObjetASauvegarder() = 0;
};

class TErrSauvegardeLectureSeule : public TErreur {
  KVO_CLASS(TErrSauvegardeLectureSeule, TErreur)

 public:
  TErrSauvegardeLectureSeule()
      : TErreur(QStringLiteral("Le répertoire de destination de la sauvegarde automatique n'est pas accessible")) {}

 protected:
  ~TErrSauvegardeLectureSeule() override = default;
};

class TErrArchivageLectureSeule : public TErreur {
  KVO_CLASS(TErrArchivageLectureSeule, TErreur)

 public:
  TErrArchivageLectureSeule()
      : TErreur(QStringLiteral("Le répertoire de destination de l'archivage n'est pas accessible")) {}

 protected:
  ~TErrArchivageLectureSeule() override = default;
};

// The error's text; with sub-results, then CR LF CR LF "Détail :" CR LF and,
// for each sub-result, CR LF and its text. Empty for nil.
QString TexteErreurAvecDetail(IErreur* AErreur);

class TTacheSauvegarde : public TCustomTachePlanifiee, public ITachePlanifieeSauvegarde {
  KVO_CLASS(TTacheSauvegarde, TCustomTachePlanifiee)
  KVO_IMPLEMENTS(ITachePlanifieeSauvegarde)

 public:
  static constexpr int cDelaiNouvelEssaiMs = 10000;

  TTacheSauvegarde(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);
  void BeforeDestruction() override;

  // Adds when absent; true when added.
  bool Ajouter(IPtr<ISauvegardable> ASauvegardable);
  // True when it was there.
  bool Enlever(ISauvegardable* ASauvegardable);
  int32_t Compteur() const { return FCompteur; }
  void SetCompteur(int32_t AValeur) { FCompteur = AValeur; }

  // The save pass; its errors go to SurErreurSauvegarde, AErreur stays nil.
  void Executer(IPtr<IErreur>& AErreur) override;
  void SetActive(bool AValeur) override;
  bool AuMoinsUnObjetASauvegarder() override { return !FASauvegarder.empty(); }

  // A point where the program offers to save at once: an idle task runs when
  // due; a timer task with a retry pending saves now.
  virtual void PointDeSauvegardeAutomatique();
  // Called after a pass that produced errors (the task is then inactive).
  virtual void SurErreurSauvegarde(IErreur* AErreur) {}
  virtual bool SauvegardePossible() { return true; }

  // The retry timer (timer tasks only; nil for an idle task).
  QTimer* TimerNotification() const { return FTimerNotification; }
  bool NouvelEssaiEnAttente() const { return FTimerNotification && FTimerNotification->isActive(); }

 protected:
  ~TTacheSauvegarde() override = default;

  void PasseDeSauvegarde();

  std::vector<IPtr<ISauvegardable>> FASauvegarder;
  int32_t FCompteur = 0;
  QTimer* FTimerNotification = nullptr;  // owned
  IPtr<IErreur> FErreurPasse;
};

}  // namespace kvo
