#pragma once
// The base-level side of transactions: a stack of nested transactions over
// the database object's transaction, the modification commands queued while
// one is open, and their writing at the end of the commands file (and their
// announcement to the network notifier) when the outermost one commits or
// when a change is made outside any transaction.
//
//   IPtr<ITransactionBase> t = netBase->CreerTransaction(false);   // or through the database object
//   ... guarded writes: their commands queue on t ...
//   t->Commit();            // hands them to the enclosing transaction, or writes them
//
// A simulation transaction (and every one opened inside it) always ends in a
// rollback by its user; while it is open the base produces no command and
// service calls go to the local proxies.
#include <vector>

#include "core/persistence/InterfacesTransaction.h"
#include "core/persistence/NetBase.h"
#include "core/persistence/Persistable.h"
#include "core/tables/TransactionsXi.h"

namespace kvo {

class TCommandeModification;
class TPublisherBaseXi;

class TNetBaseTrans : public TNetBase, public IBaseTrans {
  KVO_CLASS_NET_BASE(TNetBaseTrans, TNetBase)
  KVO_IMPLEMENTS(IBaseTrans)
  friend class TNetTransaction;

 public:
  using TNetBase::TNetBase;

  // Pushes a new transaction on the stack (the innermost becomes current).
  virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override;
  IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }
  // Nil outside transactions.
  IPtr<ITransactionBase> TransactionCourante() const { return FTransactionCourante; }

  // The base's own rule, or the current transaction is a simulation one.
  bool EnSimulation() override;
  bool EnTransaction() override { return bool(FTransactionCourante); }
  // In simulation with a transaction open, rolls it back.
  void RollbackSiSimulation();

  bool NetModifierAutorise() override;
  // Takes the command: queued on the current transaction, else written at once.
  void GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture) override;
  // Writes the commands at the end of the commands file when the control
  // saves modifications (or the write is forced), then hands them to the
  // notifier unless forced. The list is always emptied: commands the notifier
  // did not take are freed. A failed write raises EExceptionArretServeurNecessaire.
  virtual void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                               bool AForcerEcriture);

  // The save of the open base: EExceptionEcritureDisqueNonPret when the disk
  // of its file is not ready, else the error of the full write.
  IPtr<IErreur> EnregistrerBase();
  // The database object's publisher; nil without one.
  TPublisherBaseXi* Publisher() const;
  // Writes exactly ASize bytes or raises EExceptionEcritureFichier "Erreur d'écriture".
  static bool Ecrire(IFormatter* AFormatter, const void* ABuffer, int32_t ASize);

  TNetFichier* NetFichierCommandes() const { return FNetFichierCommandes; }

  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  IPtr<IErreur> AvantLectureBase() override;
  void NotifierDestructionNetFichier(TNetFichier* ANetFichier) override;
  // Rolls back every open transaction, then flushes.
  void TerminerTraitementServeur() override;

 protected:
  ~TNetBaseTrans() override = default;
  void BeforeDestruction() override;

  TNetFichier* FNetFichierCommandes = nullptr;  // not owned
  IPtr<ITransactionBase> FTransactionCourante;
};

// One base transaction. Detached: freed by its last reference (the base
// holds the current one, each transaction holds its mother).
class TNetTransaction : public TObjetInterfacable, public ITransactionBase {
  KVO_CLASS(TNetTransaction, TObjetInterfacable)
  KVO_IMPLEMENTS(ITransactionBase)

 public:
  TNetTransaction(TNetBaseTrans* ANetBase, IPtr<ITransactionBase> ATransactionMere, bool APourSimulation);

  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerSousTransaction() override;
  void AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) override;
  TInfosTransactionSupplementaire* GetInfos(const QString& ANom) override;
  void AddCommandes(const std::vector<TCommandeModification*>& ACommandes) override;
  IPtr<ITransactionBase> GetTransactionMere() override { return FTransactionMere; }
  bool GetPourSimulation() override { return FPourSimulation; }

  // The commands queued here, in order of arrival.
  const std::vector<TCommandeModification*>& CommandesAPropager() const { return FCommandesAPropager; }

 protected:
  ~TNetTransaction() override;

 private:
  friend class TNetBaseTrans;
  // An inner transaction left open is rolled back with this one, then
  // "GestionOubliFinTransaction" is raised.
  void GestionOubliFinTransaction();
  void RollbackInterne();
  // The mother becomes current again.
  void Depiler();
  void LibererCommandes();

  TNetBaseTrans* FNetBase;  // not owned
  IPtr<ITransactionBase> FTransactionMere;
  TypeTransactionBaseXi FTransactionBaseXi;
  std::vector<TCommandeModification*> FCommandesAPropager;                  // owned
  std::vector<TInfosTransactionSupplementaire*> FInfosTransactionSupplementaire;  // owned
  bool FPourSimulation;
  bool FTerminee = false;
};

}  // namespace kvo
