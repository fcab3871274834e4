#include "core/objects/StockageDonnees.h"

#include <algorithm>

namespace kvo {

TStockageObjets::TStockageObjets(TObject* AProprietaire, bool AOwnsObjects)
    : TStockageDonnees(AProprietaire), FObjets(Create<TObjectList>(AOwnsObjects)) {}

TStockageInterfaces::TStockageInterfaces(TObject* AProprietaire)
    : TStockageDonnees(AProprietaire), FInterfaces(Create<TInterfaceList>()) {}

// Each thread's token lives in a thread-local holder destroyed when the thread ends.
struct TJetonThread {
  std::shared_ptr<TIdentiteThread::TJeton> Jeton = std::make_shared<TIdentiteThread::TJeton>();
};

TIdentiteThread TIdentiteThread::Courante() {
  thread_local TJetonThread porteur;
  TIdentiteThread r;
  r.FJeton = porteur.Jeton;
  r.FAdresse = porteur.Jeton.get();
  return r;
}

bool TIdentiteThread::EstCourante() const {
  const std::shared_ptr<TJeton> jeton = FJeton.lock();
  return jeton && jeton.get() == Courante().FAdresse;
}

TObject* TStockageParThread::GetDonnees() {
  std::lock_guard verrou(FVerrou);
  for (TObjetDeThread* e : FObjetsParThread)
    if (e->GetEstThreadCourant()) return e->FObjet;
  TObject* donnees = CreerDonnees();
  FObjetsParThread.push_back(Create<TObjetDeThread>(TIdentiteThread::Courante(), donnees));
  return donnees;
}

int32_t TStockageParThread::GetNombreThreads() {
  std::lock_guard verrou(FVerrou);
  return int32_t(FObjetsParThread.size());
}

void TStockageParThread::Nettoyer() {
  std::vector<TObject*> termines;
  {
    std::lock_guard verrou(FVerrou);
    auto fin = std::remove_if(FObjetsParThread.begin(), FObjetsParThread.end(), [&](TObjetDeThread* e) {
      if (!e->GetEstThreadTermine()) return false;
      termines.push_back(e->FObjet);
      e->Free();
      return true;
    });
    FObjetsParThread.erase(fin, FObjetsParThread.end());
  }
  if (!termines.empty()) LibererDonneesThreadsTermines(termines);
}

void TStockageParThread::LibererDonnees(TObject* AObjet, bool, bool) {
  if (AObjet) AObjet->Free();
}

void TStockageParThread::LibererDonneesThreadsTermines(std::vector<TObject*>& AListe) {
  for (TObject* o : AListe) LibererDonnees(o, false, true);
}

// The entries go in BeforeDestruction, while the descendants' LibererDonnees
// is still theirs.
void TStockageParThread::BeforeDestruction() {
  std::lock_guard verrou(FVerrou);
  for (TObjetDeThread* e : FObjetsParThread) {
    LibererDonnees(e->FObjet, e->GetEstThreadCourant(), e->GetEstThreadTermine());
    e->Free();
  }
  FObjetsParThread.clear();
  inherited::BeforeDestruction();
}

TStockageParThread::~TStockageParThread() = default;

TObject* TStockageObjetsParThread::CreerDonnees() { return Create<TObjectList>(FOwnsObjects); }

void TStockageObjetsParThread::LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) {
  auto* liste = static_cast<TObjectList*>(AObjet);
  // A live thread may still use its objects: the list lets them go unfreed.
  if (liste && !AThreadCourant && !AThreadTermine) liste->SetOwnsObjects(false);
  inherited::LibererDonnees(AObjet, AThreadCourant, AThreadTermine);
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(std::vector<TObject*>& AListe) {
  if (FOwnsObjects && !AListe.empty()) {
    auto* courante = static_cast<TObjectList*>(GetDonnees());
    for (TObject* o : AListe) {
      auto* terminee = static_cast<TObjectList*>(o);
      for (TObject* objet : terminee->Elements())
        if (courante->IndexOf(objet) < 0) courante->Add(objet);
      terminee->SetOwnsObjects(false);
    }
  }
  inherited::LibererDonneesThreadsTermines(AListe);
}

TObject* TStockageInterfacesParThread::CreerDonnees() { return Create<TInterfaceList>(); }

}  // namespace kvo
