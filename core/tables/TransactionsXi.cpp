#include "core/tables/TransactionsXi.h"

#include <algorithm>

namespace kvo {

// --- TInfosTransaction ---

TInfosTransaction::TInfosTransaction(TXi* ATable, int32_t ATag, const TypeImageXi& AImage)
    : FAncienXi(AImage), FTable(ATable), FTag(ATag) {}

TInfosTransaction::~TInfosTransaction() {
  for (auto& b : FBackupsHooks)
    if (b.second) b.second->Free();
}

void TInfosTransaction::DeclarerCreationLocale(TArticleXi_* AArticle) {
  AArticle->FTag = FTag + 1;
  FArticlesCreesEnLocal.push_back(AArticle);
}

void TInfosTransaction::SetBackupModif(TArticleXi_* AArticle, TBackupArticleXi* ABackup) {
  ABackup->FArticle = AArticle;
  ABackup->FTag = AArticle->FTag;
  AArticle->FTag = FTag + 2;
  FBackupsARestaurerSurRollback.push_back(ABackup);
}

void TInfosTransaction::AppliquerModifs() {
  TInfosTransaction* englobante = FAncienXi.FInfosTransaction;
  for (TBackupArticleXi* b : FBackupsARestaurerSurRollback) {
    TArticleXi_* a = b->FArticle;
    a->FTag = b->FTag;
    if (!englobante || englobante->ArticleCreeOuModifieLocalement(a)) {
      FTable->LibererBackup(b);
    } else {
      // The enclosing level did not have this article's record yet: the
      // backup moves there instead of being copied.
      englobante->SetBackupModif(a, b);
    }
  }
  FBackupsARestaurerSurRollback.clear();
  for (TArticleXi_* a : FArticlesADetruireSurCommit) {
    if (!englobante) {
      FTable->DetruireEtLiberer(a);
    } else if (englobante->CreationEnTransaction(a)) {
      FTable->GestionContenu().FProcDetruire(FTable->ContenuArticle(a));
      a->FTag = -1;  // its slot is given back when the enclosing level ends
    } else {
      englobante->FArticlesADetruireSurCommit.push_back(a);
    }
  }
  FArticlesADetruireSurCommit.clear();
  for (TArticleXi_* a : FArticlesCreesEnLocal) {
    if (a->FTag == -1) {
      FTable->FAllocateurArticles->Liberer(a);
    } else if (a->FTag == FTag + 1) {
      if (englobante) englobante->DeclarerCreationLocale(a);
      else a->FTag = -2;
    }
  }
  FArticlesCreesEnLocal.clear();
}

void TInfosTransaction::UndoModifs() {
  const TypeGestionContenuArticle& g = FTable->GestionContenu();
  for (auto it = FBackupsARestaurerSurRollback.rbegin(); it != FBackupsARestaurerSurRollback.rend(); ++it) {
    TBackupArticleXi* b = *it;
    g.FProcCopie(FTable->ContenuBackup(b), FTable->ContenuArticle(b->FArticle));
    b->FArticle->FTag = b->FTag;
    FTable->LibererBackup(b);
  }
  FBackupsARestaurerSurRollback.clear();
  for (TArticleXi_* a : FArticlesCreesEnLocal) {
    if (a->FTag == -1) FTable->FAllocateurArticles->Liberer(a);
    else if (a->FTag == FTag + 1) FTable->DetruireEtLiberer(a);
  }
  FArticlesCreesEnLocal.clear();
  // The deleted articles stay: the slot list's rollback puts them back.
  FArticlesADetruireSurCommit.clear();
}

// --- TObjetTransactionnel ---

TObjetTransactionnel::~TObjetTransactionnel() {
  try {
    while (EnTransaction()) Rollback();
  } catch (...) {
  }
}

int32_t TObjetTransactionnel::NiveauTransaction() const {
  int32_t n = 0;
  for (const TObjetTransactionnel* o = this; o; o = o->FBackup) n += o->FNbDemandesTransactions + (o != this ? 1 : 0);
  return n;
}

void TObjetTransactionnel::Sauvegarder() {
  if (FNbDemandesTransactions <= 0) return;
  TObjetTransactionnel* copie = Dupliquer();
  if (!copie) return;
  copie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  copie->FBackup = FBackup;
  FBackup = copie;
  FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
  } else if (FBackup && FBackup->FNbDemandesTransactions > 0) {
    --FBackup->FNbDemandesTransactions;
  } else if (FBackup) {
    TObjetTransactionnel* b = FBackup;
    FBackup = b->FBackup;
    b->FBackup = nullptr;
    b->FNbDemandesTransactions = 0;
    b->Free();
  }
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
  } else if (FBackup) {
    TObjetTransactionnel* b = FBackup;
    CopierDepuis(*b);
    FNbDemandesTransactions = b->FNbDemandesTransactions;
    FBackup = b->FBackup;
    b->FBackup = nullptr;
    b->FNbDemandesTransactions = 0;
    b->Free();
  } else {
    RollbackSansBackup();
  }
}

// --- TCollectionSingletonsTransactionnels ---

TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels() {
  for (TObjetTransactionnel* o : FObjets) o->Free();
}

void TCollectionSingletonsTransactionnels::Ajouter(TObjetTransactionnel* AObjet) {
  for (TObjetTransactionnel*& o : FObjets) {
    if (&o->ClassType() == &AObjet->ClassType()) {
      if (o != AObjet) o->Free();
      o = AObjet;
      return;
    }
  }
  FObjets.push_back(AObjet);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Objet(const TClassInfo& AClasse) const {
  for (TObjetTransactionnel* o : FObjets)
    if (&o->ClassType() == &AClasse) return o;
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (TObjetTransactionnel* o : FObjets) o->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (TObjetTransactionnel* o : FObjets) o->InitTransaction();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (TObjetTransactionnel* o : FObjets) o->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (TObjetTransactionnel* o : FObjets) o->Rollback();
}

// --- transactions over several tables ---

TypeTransactionBaseXi InitTransactionTables(std::span<TXi* const> ATables,
                                            TCollectionSingletonsTransactionnels* AObjets) {
  TypeTransactionBaseXi t;
  t.FObjetsTransactionnels = AObjets;
  t.FTransactions.reserve(ATables.size());
  for (TXi* x : ATables) {
    x->InitTransaction();
    t.FTransactions.push_back({x});
  }
  return t;
}

void CommitTransactionBaseXi(TypeTransactionBaseXi& ATransaction) {
  for (const TypeTransactionXi& t : ATransaction.FTransactions) t.FXi->Commit();
  ATransaction.FTransactions.clear();
  if (ATransaction.FObjetsTransactionnels) ATransaction.FObjetsTransactionnels->Commit();
}

void RollbackTransactionBaseXi(TypeTransactionBaseXi& ATransaction) {
  for (const TypeTransactionXi& t : ATransaction.FTransactions) t.FXi->Rollback();
  ATransaction.FTransactions.clear();
  if (ATransaction.FObjetsTransactionnels) ATransaction.FObjetsTransactionnels->Rollback();
}

void AbandonnerTransactionBaseXi(TypeTransactionBaseXi& ATransaction) {
  ATransaction.FTransactions.clear();
  ATransaction.FObjetsTransactionnels = nullptr;
}

}  // namespace kvo
