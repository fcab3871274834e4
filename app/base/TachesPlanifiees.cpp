#include "app/base/TachesPlanifiees.h"

#include <algorithm>
#include <atomic>

#include "app/base/ApplicationVarnholt.h"

namespace kvo {

namespace {

constexpr double UneSeconde = 1.0 / 86400.0;
constexpr double ToleranceEcheance = 1e-6;  // day, about 0.09 s
constexpr int64_t MargeMaxMs = 60000;

bool PeriodeNulle(TypeDuree APeriode) { return APeriode == TypeDuree(0.0); }

// The first step of the period grid from ADepart strictly after AMaintenant.
TDateTime ProchainPas(TDateTime ADepart, TDateTime AMaintenant, TypeDuree APeriode) {
  const double p = APeriode.EnReel();
  return ADepart + double(Trunc((AMaintenant - ADepart) / p + 1)) * p;
}

}  // namespace

TCustomTachePlanifiee::TCustomTachePlanifiee(TMulticastEventsManager* AGestionnaireEvenements,
                                             bool ASeulementSurRunApplication)
    : TObjetInterfacable(false),
      FOwnsGestionnaireEvents(AGestionnaireEvenements == nullptr),
      FGestionnaireEvenements(AGestionnaireEvenements ? AGestionnaireEvenements : Create<TMulticastEventsManager>()),
      FSeulementSurRunApplication(ASeulementSurRunApplication) {
  if (FSeulementSurRunApplication) {
    TSingletonTachesPlanifiees::Ajouter(this);
  } else {
    FTimer = new QTimer();
    QObject::connect(FTimer, &QTimer::timeout, [this] {
      try {
        SurPasTimer();
      } catch (...) {
        TraiterExceptionBoucle(this);
      }
    });
  }
}

void TCustomTachePlanifiee::BeforeDestruction() {
  if (FSeulementSurRunApplication) TSingletonTachesPlanifiees::Enlever(this);
  delete FTimer;
  FTimer = nullptr;
  inherited::BeforeDestruction();
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  if (FOwnsGestionnaireEvents) FGestionnaireEvenements->Free();
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime AValeur) {
  FDateDebut = AValeur;
  FDateExecution = AValeur;
}

void TCustomTachePlanifiee::SetActive(bool AValeur) {
  FActive = AValeur;
  if (AValeur)
    ArmerTimer();
  else if (FTimer)
    FTimer->stop();
}

void TCustomTachePlanifiee::SetUneFois(bool AValeur) {
  FUneFois = AValeur;
  if (AValeur) {
    FPeriode = TypeDuree(0.0);
    SetActive(true);
  }
}

void TCustomTachePlanifiee::SetAuDemarrage(bool AValeur) {
  FAuDemarrage = AValeur;
  if (AValeur) {
    SetActive(true);
    SetUneFois(true);
    SetDateDebut(Now());
  }
}

void TCustomTachePlanifiee::ArmerTimer() {
  if (FSeulementSurRunApplication || !FTimer || !FActive || !(FDateDebut.Value > 0)) return;
  const TDateTime maintenant = Now();
  double delai;
  if (PeriodeNulle(FPeriode) || FDateExecution.Value == 0) {
    delai = UneSeconde;
  } else {
    const TDateTime cible = FDateDebut >= maintenant ? FDateDebut : ProchainPas(FDateDebut, maintenant, FPeriode);
    delai = cible - maintenant;
    if (delai == 0) delai = UneSeconde;
  }
  const int64_t ms = Round(delai * 86400000.0);
  const int64_t marge = std::min<int64_t>(5 * (ms / 100), MargeMaxMs);
  FTimer->stop();
  FIntervalleTimer = ms + marge;
  FRestantMs = FIntervalleTimer;
  ArmerPas();
}

void TCustomTachePlanifiee::ArmerPas() {
  FTimer->setInterval(int(std::clamp<int64_t>(FRestantMs, 0, PasMaxTimer)));
  FTimer->start();
}

void TCustomTachePlanifiee::SurPasTimer() {
  FRestantMs -= FTimer->interval();
  if (FRestantMs > 0) {
    ArmerPas();
    return;
  }
  SurTimer();
}

void TCustomTachePlanifiee::SurTimer() {
  IPtr<IErreur> erreur;
  ExecuterSiEcheance(erreur);
  ArmerTimer();
  if (erreur) FGestionnaireEvenements->Event<TErreurTachePlanifiee>().Invoke(this, erreur.get());
}

void TCustomTachePlanifiee::ExecuterSiEcheance(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FActive) return;
  const TDateTime maintenant = Now();
  if (!(FDateExecution > FDateDebut)) FDateExecution = FDateDebut;
  if (maintenant - FDateExecution <= ToleranceEcheance) return;
  try {
    Executer(AErreur);
  } catch (const Exception& e) {
    SurException(e);
  }
  if (PeriodeNulle(FPeriode))
    SetActive(false);
  else
    FDateExecution = ProchainPas(FDateExecution, maintenant, FPeriode);
}

bool TCustomTachePlanifiee::DateEstimeeProchaineExecution(TDateTime& ADateProchaine, bool AEnCoursExecution) {
  ADateProchaine = TDateTime();
  if (FSeulementSurRunApplication || !FActive || !(FDateDebut.Value > 0) || !TimerActif()) return false;
  ADateProchaine = FDateExecution > FDateDebut ? FDateExecution : FDateDebut;
  if (AEnCoursExecution && !PeriodeNulle(FPeriode)) ADateProchaine = ProchainPas(ADateProchaine, Now(), FPeriode);
  return true;
}

// ---------------------------------------------------------------- idle service

namespace {

std::atomic<uint64_t> GGenerationStockage{1};

struct TCacheTaches {
  uint64_t Generation = 0;
  TObject* Liste = nullptr;
};
thread_local TCacheTaches GCacheTaches;

IPtr<ITachePlanifiee> TacheDe(TObject* AObjet) {
  void* p = nullptr;
  if (!AObjet || !AObjet->ChercherInterface(ITachePlanifiee::IID, &p)) return nullptr;
  return IPtr<ITachePlanifiee>::Adopter(static_cast<ITachePlanifiee*>(p));
}

}  // namespace

TStockageTachesPlanifieesParThread::TStockageTachesPlanifieesParThread(TObject* AProprietaire)
    : TStockageObjetsParThread(AProprietaire, false), FGeneration(GGenerationStockage++) {}

TObject* TStockageTachesPlanifieesParThread::GetDonnees() {
  if (!FDestructionCommencee && GCacheTaches.Generation == FGeneration) return GCacheTaches.Liste;
  TObject* liste = inherited::GetDonnees();
  if (!FDestructionCommencee) GCacheTaches = {FGeneration, liste};
  return liste;
}

void TStockageTachesPlanifieesParThread::BeforeDestruction() {
  FDestructionCommencee = true;
  inherited::BeforeDestruction();
}

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet) { return TacheDe(AObjet) && inherited::Ajouter(AObjet); }

bool TServiceTachesPlanifiees::Enlever(TObject* AObjet) { return TacheDe(AObjet) && inherited::Enlever(AObjet); }

void TServiceTachesPlanifiees::TraiterService(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // A task may remove itself or another one while it runs: walk a copy and
  // skip the objects that have left the list.
  const std::vector<TObject*> taches = Objets()->Elements();
  for (TObject* o : taches) {
    if (Objets()->IndexOf(o) < 0) continue;
    IPtr<IErreur> erreur;
    if (IPtr<ITachePlanifiee> t = TacheDe(o))
      t->ExecuterSiEcheance(erreur);
    else
      erreur = TErreur::Creer(QStringLiteral("Tâche n'implémentant pas ITachePlanifiee"));
    if (erreur) AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("Erreur de TServiceTachesPlanifiees"));
  }
}

}  // namespace kvo
