#pragma once
// Idle services: work done between events (verification of the data, the
// garbage collector, scheduled tasks, menu states, collectables). The main
// loop runs the services of kind S_Defaut whenever its queue is empty (and
// once more after it ends), those of kind S_OnIdle from its idle handler; in
// each kind the priorities run PS_1 first, and within one priority the order
// of registration.
//
//   TServicesApplication::Ajouter(service, TypeGenreService::S_Defaut, true, TypePriorite::PS_2);
//
// A service refuses re-entrance, reports its errors through the error event
// of GestionnaireEvenementsServices() and, when run-once, switches itself off
// after one invocation. Most services are singletons (SingletonService.h).
#include <QString>
#include <array>
#include <vector>

#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Resultat.h"
#include "core/objects/StockageDonnees.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreService, uint8_t, S_Defaut, S_OnIdle)
KVO_ENUM(TypePriorite, uint8_t, PS_1, PS_2, PS_3)

KVO_INTERFACE(IServiceVarnholt, IInterface, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
  virtual QString GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AValeur) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool AValeur) = 0;
  virtual void Invoquer(IPtr<IErreur>& AErreur) = 0;
};

KVO_INTERFACE(IServiceObjets, IServiceVarnholt, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
  virtual bool Ajouter(TObject* AObjet) = 0;
  virtual bool Enlever(TObject* AObjet) = 0;
  virtual int32_t Chercher(TObject* AObjet) = 0;
};

KVO_INTERFACE(IServiceInterfaces, IServiceVarnholt, "{F8BCB4C7-9BA5-4079-A002-0A0301413796}")
  virtual bool Ajouter(IInterface* AInterface) = 0;
  virtual bool Enlever(IInterface* AInterface) = 0;
};

// Events of the program-wide manager GestionnaireEvenementsServices().
struct TActivationServiceEvent {
  using Signature = void(IServiceVarnholt* AServiceVarnholt);
};
struct TErreurServiceEvent {
  using Signature = void(IServiceVarnholt* AServiceVarnholt, IErreur* AResultat);
};

// Created by this unit's module initialisation, freed by its finalisation;
// nil outside that span (the services then fire nothing).
TMulticastEventsManager* GestionnaireEvenementsServices();
void InitialiserModule_ServicesApplication();
void FinaliserModule_ServicesApplication();

// Created attached: the code that creates a service frees it.
class TServiceVarnholt : public TObjetInterfacable, public virtual IServiceVarnholt {
  KVO_CLASS(TServiceVarnholt, TObjetInterfacable)
  KVO_IMPLEMENTS(IServiceVarnholt)

 public:
  // The service owns the store when it is the store's owner.
  TServiceVarnholt(const QString& ANom, TStockageDonnees* AStockageDonnees);

  QString GetNom() override { return FNom; }
  bool GetServiceActif() override { return FServiceActif; }
  void SetServiceActif(bool AValeur) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool AValeur) override { FInvoquerUneSeuleFois = AValeur; }
  void Invoquer(IPtr<IErreur>& AErreur) override;

  TStockageDonnees* StockageDonnees() const { return FStockageDonnees; }
  bool InvocationEnCours() const { return FInvocationEnCours; }

  void BeforeDestruction() override;

 protected:
  ~TServiceVarnholt() override;
  // The service's work; failures come back as an error, not as an exception.
  virtual void TraiterService(IPtr<IErreur>& AErreur) = 0;

  QString FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockageDonnees;
};

// A service whose data is a list of objects (the store's list, or the calling
// thread's one with a per-thread store).
class TServiceObjets : public TServiceVarnholt, public IServiceObjets {
  KVO_CLASS(TServiceObjets, TServiceVarnholt)
  KVO_IMPLEMENTS(IServiceObjets)

 public:
  // With its own TStockageObjets.
  TServiceObjets(const QString& ANom, bool AOwnsObjects);
  // The store's data must be a TObjectList.
  TServiceObjets(const QString& ANom, TStockageDonnees* AStockageDonnees);

  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;
  int32_t Chercher(TObject* AObjet) override;

 protected:
  ~TServiceObjets() override = default;
  TObjectList* Objets();
};

class TServiceInterfaces : public TServiceVarnholt, public IServiceInterfaces {
  KVO_CLASS(TServiceInterfaces, TServiceVarnholt)
  KVO_IMPLEMENTS(IServiceInterfaces)

 public:
  // With its own TStockageInterfaces when AStockageDonnees is nil; otherwise
  // the store's data must be a TInterfaceList.
  TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockageDonnees);

  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

 protected:
  ~TServiceInterfaces() override = default;
  TInterfaceList* Interfaces();
};

// The registry of the idle services: one list per kind and priority, created
// on first use and freed at program end.
class TServicesApplication : public TClasseFinalisable {
  KVO_CLASS(TServicesApplication, TClasseFinalisable)

 public:
  // Moves the service to the list of (kind, priority), activating it when
  // asked; true when it was in no list before.
  static bool Ajouter(IServiceVarnholt* AServiceVarnholt, TypeGenreService AGenreService, bool AActiverService,
                      TypePriorite APriorite);
  // True when the service was in a list.
  static bool Enlever(IServiceVarnholt* AServiceVarnholt);
  // Invokes every active service of the kind, priority by priority.
  static void Invoquer(TypeGenreService AGenreService);
  // Switches every service off.
  static void Arreter();

  // The services of one list, in order (for the tools that show them).
  static std::vector<IPtr<IServiceVarnholt>> Services(TypeGenreService AGenreService, TypePriorite APriorite);

  static void FinaliserClasse();

 private:
  using TListe = std::vector<IPtr<IServiceVarnholt>>;
  static std::array<TListe, 6>& Listes();
  static TListe& Liste(TypeGenreService AGenre, TypePriorite APriorite);
};

}  // namespace kvo
