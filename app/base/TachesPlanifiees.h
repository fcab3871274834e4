#pragma once
// Scheduled tasks: work run at a start date and then every period, or once.
// A timer task arms a QTimer for its next due time plus 5 % of the delay (at
// most 60 s more); an idle task has no timer and is polled by the idle service
// TSingletonTachesPlanifiees at every idle pass of the main loop. A task is
// due when its due date is more than 1e-6 day past; after a run the due date
// moves on by whole periods past now, so runs missed during a sleep are not
// caught up one by one. A zero period makes the task one-shot.
#include <QTimer>

#include "core/objects/Duree.h"
#include "core/objects/SingletonService.h"
#include "core/rtl/DateTime.h"

namespace kvo {

struct ITachePlanifiee;

// The error event of a timer task (an idle task reports through the idle service).
struct TErreurTachePlanifiee {
  using Signature = void(ITachePlanifiee* ATachePlanifiee, IErreur* AErreur);
};

KVO_INTERFACE(ITachePlanifiee, IInterface, "{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}")
  // Runs the work when the task is active and due, then moves the due date on.
  virtual void ExecuterSiEcheance(IPtr<IErreur>& AErreur) = 0;
  virtual TDateTime GetDateDebut() = 0;
  virtual void SetDateDebut(TDateTime AValeur) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AValeur) = 0;
  virtual bool GetAuDemarrage() = 0;
  virtual void SetAuDemarrage(bool AValeur) = 0;
  virtual bool GetUneFois() = 0;
  virtual void SetUneFois(bool AValeur) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree AValeur) = 0;
  // The work itself, unconditionally.
  virtual void Executer(IPtr<IErreur>& AErreur) = 0;
};

// Created attached: its owner frees it. The interface is a virtual base so
// that a task may also implement an interface derived from it.
class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  KVO_CLASS(TCustomTachePlanifiee, TObjetInterfacable)
  KVO_IMPLEMENTS(ITachePlanifiee)

 public:
  // The task's error event lives in AGestionnaireEvenements, or in a manager of
  // its own when nil. ASeulementSurRunApplication: idle task (no timer).
  TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements, bool ASeulementSurRunApplication);

  void ExecuterSiEcheance(IPtr<IErreur>& AErreur) override;
  TDateTime GetDateDebut() override { return FDateDebut; }
  void SetDateDebut(TDateTime AValeur) override;
  bool GetActive() override { return FActive; }
  void SetActive(bool AValeur) override;
  bool GetAuDemarrage() override { return FAuDemarrage; }
  void SetAuDemarrage(bool AValeur) override;
  bool GetUneFois() override { return FUneFois; }
  void SetUneFois(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(TypeDuree AValeur) override { FPeriode = AValeur; }

  // The next due date: false (and 0) for an idle task, an inactive one, one
  // without start date or with its timer off. AEnCoursExecution moves the date
  // past now by whole periods.
  bool DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution);

  TDateTime DateExecution() const { return FDateExecution; }
  bool SeulementSurRunApplication() const { return FSeulementSurRunApplication; }
  TMulticastEventsManager& GestionnaireEvenements() { return *FGestionnaireEvenements; }
  // The interval in milliseconds of the last arming (the delay and its
  // margin), and whether the timer runs; delays beyond the QTimer range run
  // as several steps.
  int64_t IntervalleTimer() const { return FIntervalleTimer; }
  bool TimerActif() const { return FTimer && FTimer->isActive(); }

  // The longest step a QTimer can wait.
  static constexpr int64_t PasMaxTimer = 2147483647;

  void BeforeDestruction() override;

 protected:
  ~TCustomTachePlanifiee() override;

  // Called when the work raises an Exception; the run still counts as done.
  virtual void SurException(const Exception& E) {}
  // Arms the timer for the next due time (timer tasks only).
  void ArmerTimer();
  // The timer's handler: runs when due, arms again, reports an error.
  void SurTimer();
  // One step of the timer: the handler runs once the whole interval has passed.
  void SurPasTimer();

  bool FOwnsGestionnaireEvents;
  TMulticastEventsManager* FGestionnaireEvenements;
  TDateTime FDateDebut;
  TDateTime FDateExecution;
  bool FActive = false;
  bool FAuDemarrage = false;
  bool FUneFois = false;
  TypeDuree FPeriode;
  QTimer* FTimer = nullptr;
  bool FSeulementSurRunApplication;

 private:
  void ArmerPas();
  int64_t FIntervalleTimer = 0;
  int64_t FRestantMs = 0;
};

// The per-thread task lists of the idle service, not owning the tasks. The
// calling thread's list is kept in a thread-local cache after its first
// lookup; once the store is being destroyed every lookup takes the lock.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
  KVO_CLASS(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)

 public:
  explicit TStockageTachesPlanifieesParThread(TObject* AProprietaire);
  TObject* GetDonnees() override;
  void BeforeDestruction() override;

 protected:
  ~TStockageTachesPlanifieesParThread() override = default;

 private:
  uint64_t FGeneration;
  bool FDestructionCommencee = false;
};

// The idle service of the idle tasks: runs ExecuterSiEcheance of each and
// gathers their errors under "Erreur de TServiceTachesPlanifiees".
class TServiceTachesPlanifiees : public TServiceObjets {
  KVO_CLASS(TServiceTachesPlanifiees, TServiceObjets)

 public:
  using TServiceObjets::TServiceObjets;
  // Only objects that implement ITachePlanifiee.
  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;

 protected:
  ~TServiceTachesPlanifiees() override = default;
  void TraiterService(IPtr<IErreur>& AErreur) override;
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
  KVO_CLASS(TSingletonTachesPlanifiees, TSingletonServiceObjets<TSingletonTachesPlanifiees>)

 public:
  static constexpr TypeGenreService Genre = TypeGenreService::S_Defaut;
  static constexpr TypePriorite Priorite = TypePriorite::PS_2;
  static constexpr bool ActifALEnregistrement = true;
  static TStockageDonnees* CreerStockage() { return Create<TStockageTachesPlanifieesParThread>(nullptr); }
  static TServiceVarnholt* CreerService(const QString& ANom, TStockageDonnees* AStockage) {
    return Create<TServiceTachesPlanifiees>(ANom, AStockage);
  }
};

}  // namespace kvo
