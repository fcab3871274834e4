#pragma once
// The transactional side of a base as the database object sees it: the base
// answers IBaseTrans, through which tables open nested transactions; a
// transaction opened for a simulation ends in a rollback whatever is asked.
//
//   IPtr<ITransactionBase> t = baseXi->CreerTransaction(false);
//   ... writes ...
//   t->Commit();                       // or t->Rollback()
//
// The base on disk (NetBaseTrans.h) implements them.
#include <QString>
#include <vector>

#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"

namespace kvo {

class TCommandeModification;

// A participant of one base transaction, told how it ends. Owned by the
// transaction it was added to.
class TInfosTransactionSupplementaire : public TObject {
  KVO_CLASS(TInfosTransactionSupplementaire, TObject)

 public:
  explicit TInfosTransactionSupplementaire(QString ANom) : FNom(std::move(ANom)) {}
  const QString& Nom() const { return FNom; }
  virtual void Rollback() {}
  virtual void Commit() {}

 protected:
  ~TInfosTransactionSupplementaire() override = default;
  QString FNom;
};

KVO_INTERFACE(ITransactionBase, IInterface, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
  // Both end the transaction; an inner transaction left open is rolled back
  // first and "GestionOubliFinTransaction" is raised.
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual IPtr<ITransactionBase> CreerSousTransaction() = 0;
  // Takes ownership of the participants, kept in order.
  virtual void AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) = 0;
  // The first participant of that name (compared exactly); nil when none.
  virtual TInfosTransactionSupplementaire* GetInfos(const QString& ANom) = 0;
  // Takes ownership of the commands, appended in order.
  virtual void AddCommandes(const std::vector<TCommandeModification*>& ACommandes) = 0;
  // Nil for the outermost transaction.
  virtual IPtr<ITransactionBase> GetTransactionMere() = 0;
  virtual bool GetPourSimulation() = 0;
};

KVO_INTERFACE(IBaseTrans, IInterface, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}")
  virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
};

}  // namespace kvo
