#pragma once
// The database object of one open base: its in-memory tables, settings
// blocks and query objects, the publisher of its table events and its link to
// the transactional base. A product derives it and creates its content in the
// instantiation operations; references between tables are declared only once
// every table exists, so a table may refer to any other:
//
//   class TBaseXiEcole : public TBaseXi {
//     KVO_CLASS(TBaseXiEcole, TBaseXi)
//    public:
//     using TBaseXi::TBaseXi;
//    protected:
//     void InstancierTables() override { AjouterTable(Create<TXiEleve>()); AjouterTable(Create<TXiClasse>()); }
//   };
//   TBaseXi* b = Create<TBaseXiEcole>(0u);
//   TXiEleve* eleves = b->Table<TXiEleve>();   // nil when the base has none
//
// Several bases can be open at once, each under a rank; program-wide globals
// that point at the tables of a rank are kept by TMajGlobalesTablesXi.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/ParametresBase.h"
#include "core/objects/Publisher.h"
#include "core/persistence/InterfacesTransaction.h"
#include "core/tables/TransactionsXi.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

class TBaseXi;
class TListeProxiesServicesInvocables;

// Bases of the query objects of a database object.
class TRequetesXi : public TObject {
  KVO_CLASS(TRequetesXi, TObject)

 protected:
  ~TRequetesXi() override = default;
};

class TRequetesVisu : public TRequetesXi {
  KVO_CLASS(TRequetesVisu, TRequetesXi)

 protected:
  ~TRequetesVisu() override = default;
};

// The publisher of a database object: the paths of its settings blocks and
// of its tables ("XICS", table class, operation, article). Table paths are
// built only when someone listens to that table or to every table, and
// nothing is notified while the base is in a simulation transaction.
class TPublisherBaseXi : public TPublisherParametresBase {
  KVO_CLASS(TPublisherBaseXi, TPublisherParametresBase)

 public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  // True while the base is in a simulation transaction.
  bool NotificationsInhibees() override;

  // "XICS", then the table's class name when a table is given, then the
  // operation's name when it is not generic or an article is given, then the
  // article number when not 0.
  static QStringList EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero);
  // A nil table listens to every table.
  bool AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                   const TypeCallbackNotification& ACallback);
  bool DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero,
                      const TypeCallbackNotification& ACallback);
  void NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArg, uint32_t ANumero);

  // Subscriptions taken for the table (nil: for every table).
  int32_t NbAbonnements(const TXiClientServeur_* ATable) const { return FNbAbonnementsParTable.value(ATable, 0); }
  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  ~TPublisherBaseXi() override = default;

 private:
  TBaseXi* FBaseXi;
  QHash<const TXiClientServeur_*, int32_t> FNbAbonnementsParTable;
};

class TBaseXi : public TObject {
  KVO_CLASS(TBaseXi, TObject)
  friend class TSetupBaseXi;

 public:
  explicit TBaseXi(uint32_t ARangBase);
  // Runs the instantiation operations, then declares the references.
  void AfterConstruction() override;

  // Takes ownership; the block announces its changes on this base's publisher.
  void AjouterParametresBase(TParametresBase* AParametresBase);
  // Takes ownership; a second table of the same class replaces the first in
  // the lookup by class only.
  void AjouterTable(TXiClientServeur_* ATable);
  // Takes ownership.
  void AjouterRequete(TRequetesXi* ARequete);

  int32_t NombreTables() const { return int32_t(FListeTable.size()); }
  int32_t NombreParametresBase() const { return int32_t(FListeParametresBase.size()); }
  int32_t NombreRequetes() const { return int32_t(FListeRequetes.size()); }
  // From 0; ERangeError outside.
  TXiClientServeur_* TableDeRang(int32_t ARang) const;
  TParametresBase* ParametresBaseDeRang(int32_t ARang) const;
  TRequetesXi* RequeteDeRang(int32_t ARang) const;
  // In registration order: the order of every walk over the tables.
  const std::vector<TXiClientServeur_*>& Tables() const { return FListeTable; }
  // The table registered under exactly this class; nil when none.
  TXiClientServeur_* TableDeClasse(const TClassInfo& AClasse) const { return FAssociationClasseTable.value(&AClasse); }
  // The last table, in registration order, of this class or a derived one; nil when none.
  TXiClientServeur_* TableDeriveeDe(const TClassInfo& AClasse) const;
  template <class T>
  T* Table() const {
    return static_cast<T*>(TableDeClasse(T::StaticClass()));
  }

  // The service registered under I's GUID in the base's proxies, cast to I;
  // raises through the proxy list for a service it does not know; nil when
  // the base has no proxy list.
  template <class I>
  void ObtenirService(IPtr<I>& AInterface) const {
    IPtr<IInterface> service;
    ObtenirService(I::IID, service);
    AInterface = service ? As<I>(service) : IPtr<I>();
  }
  void ObtenirService(const TGUID& AService, IPtr<IInterface>& AInterface) const;

  // Empties every table in order, then resets the transactional singletons.
  void Vider();

  // Through the transactional base; nil (no transaction) without one.
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);
  // False without a transactional base.
  bool EnSimulation();

  uint32_t RangBase() const { return FRangBase; }
  TPublisherBaseXi* Publisher() const { return FPublisher.get(); }
  TCollectionSingletonsTransactionnels* ObjetsTransactionnels() const { return FObjetsTransactionnels.get(); }
  TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre.get(); }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  IBaseTrans* BaseTrans() const { return FBaseTrans.get(); }

 protected:
  ~TBaseXi() override;

  // Instantiation, in this order (AfterConstruction): blocks, tables, kinds,
  // then, after the references, the queries.
  virtual void InstancierParametresBase() {}
  virtual void InstancierTables() = 0;
  virtual void InstancierInfoParGenre() {}
  virtual void InstancierRequetes() {}
  virtual void InstancierRequetesVisu() {}
  // Not owned: the base on disk owns its proxy lists.
  virtual void SetListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }

 private:
  void InitialiserReferencements();

  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  Owned<TCollectionSingletonsTransactionnels> FObjetsTransactionnels;
  uint32_t FRangBase;
  IPtr<IBaseTrans> FBaseTrans;
  std::vector<TParametresBase*> FListeParametresBase;   // owned
  std::vector<TXiClientServeur_*> FListeTable;          // owned
  std::vector<TRequetesXi*> FListeRequetes;             // owned
  QHash<const TClassInfo*, TXiClientServeur_*> FAssociationClasseTable;
  Owned<TAssocParGenreValeurEtTable> FInfoParGenre;
  Owned<TPublisherBaseXi> FPublisher;
};

// What the persistence side sets on a database object.
class TSetupBaseXi : public TClasseNonInstanciable {
  KVO_CLASS(TSetupBaseXi, TClasseNonInstanciable)

 public:
  static void SetBaseTrans(TBaseXi* ABaseXi, IBaseTrans* ABaseTrans) { ABaseXi->FBaseTrans = ABaseTrans; }
  // Only a different list reaches the database object.
  static void SetListeProxies(TBaseXi* ABaseXi, TListeProxiesServicesInvocables* AListe) {
    if (ABaseXi->FListeProxies != AListe) ABaseXi->SetListeProxies(AListe);
  }
  // One pending level on every table, in registration order, and on the singletons.
  static TypeTransactionBaseXi InitTransaction(TBaseXi* ABaseXi);
};

// The rank of the current base, which indexes the per-rank globals.
void SetRangBaseCourante(uint32_t ARang);
uint32_t RangBaseCourante();

KVO_INTERFACE(IMajGlobalesTablesXi, IInterface, "{0F6B3C52-8E1D-4A7B-9C35-2D84E6F1A0B7}")
  // With nil, clears the globals of the rank.
  virtual void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) = 0;
};

// One global kept up to date. Infos: -1 a per-rank array of tables (or of
// their windows), -2 a per-rank array of database objects, a rank (0 or more)
// a variable following the database object of that rank.
struct TypeGlobaleXi {
  int32_t Infos = -1;
  TClass ClasseXi = nullptr;
  bool GlobaleObjet = false;
  // Writes the global: at position ARang of an array (positions beyond the
  // array are left alone), or the variable itself for a rank entry.
  std::function<void(uint32_t ARang, TXiClientServeur_* ATable, TBaseXi* ABaseXi)> Pointeur;
};

// The per-rank globals of a product: its AjouterGlobalesAGerer registers
// them (typed arrays indexed by rank, or variables), so that program modules
// reach a table or its window with no lookup.
//
//   TXiEleve* XiEleves[cNombreBasesMax];        TypeEleve* FenetresEleves[cNombreBasesMax];
//   void AjouterGlobalesAGerer() override {
//     AjouterObjetXi<TXiEleve>(XiEleves);  AjouterPointeurXi<TXiEleve>(FenetresEleves);
//   }
class TMajGlobalesTablesXi : public TObjetInterfacable, public IMajGlobalesTablesXi {
  KVO_CLASS(TMajGlobalesTablesXi, TObjetInterfacable)
  KVO_IMPLEMENTS(IMajGlobalesTablesXi)

 public:
  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}
  void AfterConstruction() override;

  // The window of the table of class T (its current article).
  template <class T>
  void AjouterPointeurXi(std::span<typename T::TTypeArticle*> AGlobale) {
    AjouterGlobale(-1, &T::StaticClass(), false,
                   [AGlobale](uint32_t ARang, TXiClientServeur_* ATable, TBaseXi*) {
                     if (ARang < AGlobale.size())
                       AGlobale[ARang] = ATable ? static_cast<typename T::TTypeArticle*>(ATable->Fenetre()) : nullptr;
                   });
  }
  // The table of class T itself.
  template <class T>
  void AjouterObjetXi(std::span<T*> AGlobale) {
    AjouterGlobale(-1, &T::StaticClass(), true, [AGlobale](uint32_t ARang, TXiClientServeur_* ATable, TBaseXi*) {
      if (ARang < AGlobale.size()) AGlobale[ARang] = static_cast<T*>(ATable);
    });
  }
  // A variable following the database object of rank ARang (nil when it is
  // not of class B).
  template <class B>
  void AjouterBaseXi(uint32_t ARang, B*& AGlobale) {
    B** g = &AGlobale;
    AjouterGlobale(int32_t(ARang), nullptr, true,
                   [g](uint32_t, TXiClientServeur_*, TBaseXi* ABaseXi) { *g = dynamic_cast<B*>(ABaseXi); });
  }
  // An array of database objects by rank.
  template <class B>
  void AjouterBaseXi(std::span<B*> AGlobale) {
    AjouterGlobale(-2, nullptr, true, [AGlobale](uint32_t ARang, TXiClientServeur_*, TBaseXi* ABaseXi) {
      if (ARang < AGlobale.size()) AGlobale[ARang] = dynamic_cast<B*>(ABaseXi);
    });
  }

  void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) override;
  const std::vector<TypeGlobaleXi>& ListeTypeGlobaleXi() const { return FListeTypeGlobaleXi; }

 protected:
  ~TMajGlobalesTablesXi() override = default;
  virtual void AjouterGlobalesAGerer() = 0;
  void AjouterGlobale(int32_t AInfos, TClass AClasseXi, bool AGlobaleObjet,
                      std::function<void(uint32_t, TXiClientServeur_*, TBaseXi*)> APointeur);

 private:
  std::vector<TypeGlobaleXi> FListeTypeGlobaleXi;
};

}  // namespace kvo
