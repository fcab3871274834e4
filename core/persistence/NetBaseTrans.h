#pragma once
// The transactional side of a base as the database object sees it: the base
// answers IBaseTrans, through which tables open nested transactions; a
// transaction opened for a simulation ends in a rollback whatever is asked.
//
//   IPtr<ITransactionBase> t = baseXi->CreerTransaction(false);
//   ... writes ...
//   t->Commit();                       // or t->Rollback()
//
// The base on disk implements both interfaces; only their operations live
// here for now.
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(ITransactionBase, IInterface, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual IPtr<ITransactionBase> CreerSousTransaction() = 0;
  // Nil for the outermost transaction.
  virtual IPtr<ITransactionBase> GetTransactionMere() = 0;
  virtual bool GetPourSimulation() = 0;
};

KVO_INTERFACE(IBaseTrans, IInterface, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}")
  virtual IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
};

}  // namespace kvo
