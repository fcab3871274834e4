#pragma once
// The data stores of the idle services. A store hands its service one data
// object: a list shared by every caller (TStockageObjets, TStockageInterfaces)
// or one list per calling thread (the per-thread stores). A per-thread store
// releases the data of threads that have ended at its next Nettoyer; an owning
// object store first moves their objects into the cleaning thread's list.
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "core/rtl/ObjectList.h"

namespace kvo {

class TStockageDonnees : public TObject {
  KVO_CLASS(TStockageDonnees, TObject)

 public:
  explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}

  virtual TObject* GetDonnees() = 0;
  virtual void Nettoyer() {}

  TObject* Proprietaire() const { return FProprietaire; }
  void SetProprietaire(TObject* AProprietaire) { FProprietaire = AProprietaire; }

 protected:
  ~TStockageDonnees() override = default;

  TObject* FProprietaire;
};

class TStockageObjets : public TStockageDonnees {
  KVO_CLASS(TStockageObjets, TStockageDonnees)

 public:
  TStockageObjets(TObject* AProprietaire, bool AOwnsObjects);
  TObject* GetDonnees() override { return FObjets.get(); }

 protected:
  ~TStockageObjets() override = default;

 private:
  Owned<TObjectList> FObjets;
};

class TStockageInterfaces : public TStockageDonnees {
  KVO_CLASS(TStockageInterfaces, TStockageDonnees)

 public:
  explicit TStockageInterfaces(TObject* AProprietaire);
  TObject* GetDonnees() override { return FInterfaces.get(); }

 protected:
  ~TStockageInterfaces() override = default;

 private:
  Owned<TInterfaceList> FInterfaces;
};

// The identity of a thread: a token that each thread holds until it ends, so
// that an entry can tell whether its thread is the calling one and whether it
// has ended (the token is then gone) without touching a dead thread's handle.
class TIdentiteThread {
 public:
  static TIdentiteThread Courante();
  bool EstCourante() const;
  bool EstTerminee() const { return FJeton.expired(); }

 private:
  struct TJeton {};
  std::weak_ptr<TJeton> FJeton;
  const TJeton* FAdresse = nullptr;
  friend struct TJetonThread;
};

// One entry of a per-thread store: the thread that created it and its data.
class TObjetDeThread : public TObject {
  KVO_CLASS(TObjetDeThread, TObject)

 public:
  TObjetDeThread(TIdentiteThread AThread, TObject* AObjet) : FHandleThread(AThread), FObjet(AObjet) {}
  bool GetEstThreadCourant() const { return FHandleThread.EstCourante(); }
  bool GetEstThreadTermine() const { return FHandleThread.EstTerminee(); }

  TIdentiteThread FHandleThread;
  TObject* FObjet;

 protected:
  ~TObjetDeThread() override = default;
};

class TStockageParThread : public TStockageDonnees {
  KVO_CLASS(TStockageParThread, TStockageDonnees)

 public:
  explicit TStockageParThread(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}

  // The calling thread's data object, created on its first request.
  TObject* GetDonnees() override;
  // Releases the data of the threads that have ended.
  void Nettoyer() override;
  int32_t GetNombreThreads();

  void BeforeDestruction() override;

 protected:
  ~TStockageParThread() override;

  virtual TObject* CreerDonnees() = 0;
  // Frees the data object of an entry; AThreadCourant and AThreadTermine tell
  // whether the entry's thread is the calling one and whether it has ended.
  virtual void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine);
  // The data of the threads found ended by Nettoyer.
  virtual void LibererDonneesThreadsTermines(std::vector<TObject*>& AListe);

  std::mutex FVerrou;
  std::vector<TObjetDeThread*> FObjetsParThread;
};

class TStockageObjetsParThread : public TStockageParThread {
  KVO_CLASS(TStockageObjetsParThread, TStockageParThread)

 public:
  TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  ~TStockageObjetsParThread() override = default;

  TObject* CreerDonnees() override;
  void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) override;
  void LibererDonneesThreadsTermines(std::vector<TObject*>& AListe) override;

  bool FOwnsObjects;
};

class TStockageInterfacesParThread : public TStockageParThread {
  KVO_CLASS(TStockageInterfacesParThread, TStockageParThread)

 public:
  using TStockageParThread::TStockageParThread;

 protected:
  ~TStockageInterfacesParThread() override = default;
  TObject* CreerDonnees() override;
};

}  // namespace kvo
