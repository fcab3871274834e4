#pragma once
// Table transactions: nested and lazy. InitTransaction only counts a pending
// level; the first write inside it materialises the level (TInfosTransaction)
// and only what is then written is saved: a backup copy of each modified
// article (once per level), the list of created articles, the deleted
// articles kept alive until commit. The slot list, the hole set and the
// comparison indexes journal their own changes (CollectionTransactionnelle).
// Commit hands a level to the enclosing one; rollback restores articles,
// numbers and indexes exactly.
//
//   table->InitTransaction();  table->InitTransaction();   // two counters
//   table->CreerArticle_Untyped(&r);                        // one image taken
//   table->Commit();  table->Rollback();                    // r is gone
//
// Transactions over several tables at once (a base): InitTransactionTables
// opens a level on each, CommitTransactionBaseXi / RollbackTransactionBaseXi
// end it on each in order.
#include <cstdint>
#include <span>
#include <vector>

#include "core/rtl/Object.h"
#include "core/tables/Xi.h"

namespace kvo {

// One materialised level of a table.
class TInfosTransaction : public TObject {
  KVO_CLASS(TInfosTransaction, TObject)
  friend class TXi;

 public:
  TInfosTransaction(TXi* ATable, int32_t ATag, const TypeImageXi& AImage);

  // Unique among the live levels of the table; tag + 1 and tag + 2 are free.
  int32_t TagTransactionCourante() const { return FTag; }
  void DeclarerCreationLocale(TArticleXi_* AArticle);
  void SetBackupModif(TArticleXi_* AArticle, TBackupArticleXi* ABackup);
  bool ArticleCreeOuModifieLocalement(const TArticleXi_* AArticle) const {
    return AArticle->FTag == FTag + 1 || AArticle->FTag == FTag + 2;
  }
  bool CreationEnTransaction(const TArticleXi_* AArticle) const { return AArticle->FTag == FTag + 1; }
  // Commit: hands the backups, deletions and creations to the enclosing level.
  void AppliquerModifs();
  // Rollback: restores the modified articles, releases the created ones.
  void UndoModifs();

  TypeImageXi FAncienXi;
  std::vector<TBackupArticleXi*> FBackupsARestaurerSurRollback;
  // Articles created in this level; an entry whose tag is -1 was deleted in
  // this level too (its slot is given back at the level's end).
  std::vector<TArticleXi_*> FArticlesCreesEnLocal;
  std::vector<TArticleXi_*> FArticlesADetruireSurCommit;
  // One backup object per hook, taken at materialisation.
  std::vector<std::pair<THookXi*, TObject*>> FBackupsHooks;

 protected:
  ~TInfosTransaction() override;

 private:
  TXi* FTable;
  int32_t FTag;
};

// A transactional object outside the tables: levels are counted and a copy
// is taken at the first change inside a pending level (Sauvegarder).
class TObjetTransactionnel : public TObject {
  KVO_CLASS(TObjetTransactionnel, TObject)

 public:
  virtual void Initialiser() {}
  virtual void InitTransaction() { ++FNbDemandesTransactions; }
  virtual void Commit();
  virtual void Rollback();
  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
  int32_t NiveauTransaction() const;
  // To be called by a descendant before its first change of a level: takes
  // the copy that a rollback restores (nothing outside a pending level).
  void Sauvegarder();

 protected:
  ~TObjetTransactionnel() override;
  // The hook of a rollback without backup.
  virtual void RollbackSansBackup() {}
  // A new object of the same class with this object's fields.
  virtual TObjetTransactionnel* Dupliquer() const { return nullptr; }
  // Takes every field of ASource (through the class chain).
  virtual void CopierDepuis(const TObjetTransactionnel& ASource) {}

  int32_t FNbDemandesTransactions = 0;
  TObjetTransactionnel* FBackup = nullptr;
};

// The transactional singletons of a base, one per class; owned.
class TCollectionSingletonsTransactionnels : public TObject {
  KVO_CLASS(TCollectionSingletonsTransactionnels, TObject)

 public:
  void Ajouter(TObjetTransactionnel* AObjet);
  TObjetTransactionnel* Objet(const TClassInfo& AClasse) const;
  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 protected:
  ~TCollectionSingletonsTransactionnels() override;

 private:
  std::vector<TObjetTransactionnel*> FObjets;
};

struct TypeTransactionXi {
  TXi* FXi;
};
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* FObjetsTransactionnels = nullptr;
  std::vector<TypeTransactionXi> FTransactions;
};

// One pending level on each table, in order (a counter each).
TypeTransactionBaseXi InitTransactionTables(std::span<TXi* const> ATables,
                                            TCollectionSingletonsTransactionnels* AObjets);
void CommitTransactionBaseXi(TypeTransactionBaseXi& ATransaction);
void RollbackTransactionBaseXi(TypeTransactionBaseXi& ATransaction);
void AbandonnerTransactionBaseXi(TypeTransactionBaseXi& ATransaction);

}  // namespace kvo
