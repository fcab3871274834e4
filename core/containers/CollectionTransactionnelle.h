#pragma once
// Transactional collections: arrays of numbers or object references that can
// open nested transactions, journal an undo record for every change while one
// is open, and either keep the changes (Commit) or undo them in reverse order
// (Rollback). The article lists, index lists and free-number sets of the
// in-memory tables are kept in them.
//
// Emptying a collection inside a transaction does not journal every item: the
// whole item block is kept once, as that transaction's backup, and nothing
// after it is journalled for that transaction (its rollback restores the
// block). At most one block is kept per transaction level.
//
//   c->InitTrans();  c->Append(1);  c->InitTrans();  c->Clear();
//   c->Commit();     // the inner level's changes now belong to the outer one
//   c->Rollback();   // back to the state before the first InitTrans
#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "core/containers/AllocateurParBloc.h"
#include "core/containers/TemplateListe.h"
#include "core/rtl/Enums.h"

namespace kvo {

// Kinds of undo records: a deletion is undone by an insertion (opInsert), an
// insertion by a deletion (opDel).
KVO_ENUM(TypeGenreRollback, uint8_t, opInsert, opDel, opMove, opRestore, opSet, opNewTrans)

struct TypeOpRollback;
using TOpRollback = TypeOpRollback*;

// One undo record. The information fields are as wide as a reference, since
// they also carry the enclosing transaction, the saved block and items that
// are object references.
//   opInsert, opDel, opSet: Info1 the position; Info2 the value to put back,
//     the inserted value, the previous value.
//   opMove: Info1 the position moved to; Info2 the position it came from.
//   opRestore: Info1 the saved count (kRestaurationUtilisee once used or
//     discarded); Info2 the saved item block.
//   opNewTrans: Info1 the enclosing transaction's record (nil outermost);
//     Info2 this transaction's backup record (opRestore), nil while none.
struct TypeOpRollback {
  TypeGenreRollback Genre;
  uintptr_t Info1;
  uintptr_t Info2;
  TOpRollback Next;  // the record pushed before this one
};

inline constexpr uintptr_t kRestaurationUtilisee = ~uintptr_t(0);

// The undo stack of one collection, its records taken from its own slots.
class TJournalRollback : public TAllocateurParBloc {
  KVO_CLASS(TJournalRollback, TAllocateurParBloc)

 public:
  TJournalRollback();

  // Pushes an undo record. Records nothing and answers false when the current
  // transaction already has a backup (except for opNewTrans).
  bool AjouterOp(TypeGenreRollback AOp, uintptr_t ANum1, uintptr_t ANum2);

  int32_t NbBackups() const { return FNbBackups; }
  int32_t NbTrans() const { return FNbTrans; }
  TOpRollback Op() const { return FOp; }
  TOpRollback TransactionCourante() const { return FTransactionCourante; }

  // Opens a level: pushes opNewTrans over the current transaction.
  void OuvrirTransaction();
  // Closes the innermost level keeping its changes; false when it was the
  // outermost one (the journal is then no longer needed).
  bool ValiderTransaction();
  // Undoes the innermost level through AAnnuler (called for every record to
  // undo, top first, with the journal detached), then pops it; false when it
  // was the outermost one.
  template <class F>
  bool AnnulerTransaction(F&& AAnnuler);

  static void LibererBlocSauve(uintptr_t ABloc) { ::operator delete(reinterpret_cast<void*>(ABloc)); }

 protected:
  // Frees the saved blocks still held by open transactions.
  ~TJournalRollback() override;

 private:
  void Depiler(TOpRollback AOp) {
    AOp->~TypeOpRollback();
    Liberer(AOp);
  }
  int32_t FNbBackups = 0;
  TOpRollback FOp = nullptr;
  TOpRollback FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
};

template <class F>
bool TJournalRollback::AnnulerTransaction(F&& AAnnuler) {
  --FNbTrans;
  TOpRollback trans = FTransactionCourante;
  TOpRollback op = FOp;
  // Above a backup, records are dropped: restoring the block includes them.
  if (auto* backup = reinterpret_cast<TOpRollback>(trans->Info2)) {
    while (op != backup) {
      TOpRollback suivant = op->Next;
      Depiler(op);
      op = suivant;
    }
  }
  while (op != trans) {
    TOpRollback suivant = op->Next;
    if (op->Genre == TypeGenreRollback::opRestore && op->Info1 != kRestaurationUtilisee) {
      trans->Info2 = 0;
      --FNbBackups;
    }
    AAnnuler(*op);
    Depiler(op);
    op = suivant;
  }
  FOp = trans->Next;
  FTransactionCourante = reinterpret_cast<TOpRollback>(trans->Info1);
  Depiler(trans);
  return FNbTrans > 0;
}

[[noreturn]] void LeverAucuneTransaction();
[[noreturn]] void LeverListeNonTriee(const char* AClasse);

// TDynArray: a copy of the items.
template <class T>
class TCollection_Transactionnelle : public TObject {
  KVO_CLASS(TCollection_Transactionnelle, TObject)
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uintptr_t),
                "items are numbers or object references");

 public:
  using TDynArray = std::vector<T>;

  TCollection_Transactionnelle() = default;

  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  bool EnTransaction() const { return FJournal != nullptr; }
  int32_t NbTransactions() const { return FJournal ? FJournal->NbTrans() : 0; }
  // The journal of the open transactions (nil outside): the table engine
  // journals there the items it replaces itself.
  TJournalRollback* Journal() const { return FJournal; }

  // Valid positions 0..count; others raise ERangeError.
  void InsertItem(int32_t APos, T AVal) {
    if (APos < 0 || APos > FCount) detail::ErreurEtendue();
    Inserer(APos, AVal);
    Journaliser(TypeGenreRollback::opDel, uintptr_t(APos), EnInfo(AVal));
  }
  void MoveItem(int32_t AFrom, int32_t ATo) {
    Verifier(AFrom);
    Verifier(ATo);
    if (AFrom == ATo) return;
    Deplacer(AFrom, ATo);
    Journaliser(TypeGenreRollback::opMove, uintptr_t(ATo), uintptr_t(AFrom));
  }
  T Delete(int32_t APos) {
    Verifier(APos);
    T v = Supprimer(APos);
    Journaliser(TypeGenreRollback::opInsert, uintptr_t(APos), EnInfo(v));
    return v;
  }
  // Answers the previous value.
  T SetValue(int32_t APos, T AVal) {
    Verifier(APos);
    T avant = FItems[APos];
    FItems[APos] = AVal;
    Journaliser(TypeGenreRollback::opSet, uintptr_t(APos), EnInfo(avant));
    return avant;
  }
  T GetItem(int32_t APos) const {
    Verifier(APos);
    return FItems[APos];
  }
  TDynArray Items() const { return TDynArray(FItems, FItems + FCount); }
  // The items in place (valid until the next change), for fetching ahead.
  const T* Donnees() const { return FItems; }
  bool IsEqual(std::span<const T> AValeurs) const {
    return std::size_t(FCount) == AValeurs.size() && std::equal(AValeurs.begin(), AValeurs.end(), FItems);
  }
  bool IsEqual(std::initializer_list<T> AValeurs) const { return IsEqual(std::span<const T>(AValeurs)); }

  // capacity := ALength; a smaller length cuts the count (not journalled).
  void Grow(int32_t ALength) {
    Reallouer(std::max(ALength, 0));
    FCount = std::min(FCount, FCapacity);
  }

  // Outside a transaction the block is kept. Inside, the block and its count
  // become the transaction's backup unless it has one already (the block is
  // then freed); the collection goes on with no block.
  void Clear() {
    if (!FJournal) {
      FCount = 0;
      return;
    }
    auto bloc = reinterpret_cast<uintptr_t>(FItems);
    if (!FJournal->AjouterOp(TypeGenreRollback::opRestore, uintptr_t(FCount), bloc))
      TJournalRollback::LibererBlocSauve(bloc);
    FItems = nullptr;
    FCapacity = 0;
    FCount = 0;
  }

  void InitTrans() {
    if (!FJournal) FJournal = Create<TJournalRollback>();
    FJournal->OuvrirTransaction();
  }
  void Commit() {
    if (!FJournal) LeverAucuneTransaction();
    if (!FJournal->ValiderTransaction()) FreeAndNil(FJournal);
  }
  void Rollback() {
    if (!FJournal) LeverAucuneTransaction();
    TJournalRollback* journal = FJournal;
    FJournal = nullptr;  // the undo operations journal nothing
    if (journal->AnnulerTransaction([this](TypeOpRollback& AOp) { Annuler(AOp); })) FJournal = journal;
    else journal->Free();
  }

 protected:
  ~TCollection_Transactionnelle() override {
    if (FJournal) FJournal->Free();
    ::operator delete(FItems);
  }

  void Verifier(int32_t APos) const {
    if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  }
  // The block after Clear (outside a transaction) or a capacity of at least
  // ANombre, for the assignments.
  void PreparerAffectation(int32_t ANombre) {
    Clear();
    if (FCapacity < ANombre) Reallouer(ANombre + 20);
  }

  int32_t FCount = 0;
  int32_t FCapacity = 0;
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;

 private:
  static uintptr_t EnInfo(T AVal) {
    if constexpr (std::is_pointer_v<T>) return reinterpret_cast<uintptr_t>(AVal);
    else return uintptr_t(AVal);
  }
  static T DepuisInfo(uintptr_t AInfo) {
    if constexpr (std::is_pointer_v<T>) return reinterpret_cast<T>(AInfo);
    else return T(AInfo);
  }
  void Journaliser(TypeGenreRollback AOp, uintptr_t ANum1, uintptr_t ANum2) {
    if (FJournal) FJournal->AjouterOp(AOp, ANum1, ANum2);
  }

  void Reallouer(int32_t ACapacite) {
    T* bloc = ACapacite ? static_cast<T*>(::operator new(std::size_t(ACapacite) * sizeof(T))) : nullptr;
    std::copy_n(FItems, std::min(FCount, ACapacite), bloc);
    ::operator delete(FItems);
    FItems = bloc;
    FCapacity = ACapacite;
  }
  // Growth: a first block of 20, then capacity div 2 + 1 more.
  void Inserer(int32_t APos, T AVal) {
    if (!FItems) Reallouer(20);
    else if (FCount == FCapacity) Reallouer(FCapacity + FCapacity / 2 + 1);
    std::copy_backward(FItems + APos, FItems + FCount, FItems + FCount + 1);
    FItems[APos] = AVal;
    ++FCount;
  }
  T Supprimer(int32_t APos) {
    T v = FItems[APos];
    std::copy(FItems + APos + 1, FItems + FCount, FItems + APos);
    FItems[--FCount] = T{};
    return v;
  }
  void Deplacer(int32_t AFrom, int32_t ATo) {
    if (AFrom < ATo) std::rotate(FItems + AFrom, FItems + AFrom + 1, FItems + ATo + 1);
    else std::rotate(FItems + ATo, FItems + AFrom, FItems + AFrom + 1);
  }

  void Annuler(TypeOpRollback& AOp) {
    switch (AOp.Genre) {
      case TypeGenreRollback::opInsert: Inserer(int32_t(AOp.Info1), DepuisInfo(AOp.Info2)); break;
      case TypeGenreRollback::opDel: Supprimer(int32_t(AOp.Info1)); break;
      case TypeGenreRollback::opMove: Deplacer(int32_t(AOp.Info1), int32_t(AOp.Info2)); break;
      case TypeGenreRollback::opSet: FItems[AOp.Info1] = DepuisInfo(AOp.Info2); break;
      case TypeGenreRollback::opRestore:
        if (AOp.Info1 == kRestaurationUtilisee) break;
        ::operator delete(FItems);
        FItems = reinterpret_cast<T*>(AOp.Info2);
        FCount = FCapacity = int32_t(AOp.Info1);
        AOp.Info1 = kRestaurationUtilisee;
        AOp.Info2 = 0;
        break;
      case TypeGenreRollback::opNewTrans: break;  // a committed inner level
    }
  }
};

template <class T>
class TListe_Transactionnelle : public TCollection_Transactionnelle<T> {
  KVO_CLASS(TListe_Transactionnelle, TCollection_Transactionnelle<T>)

 public:
  void Append(T AVal) { this->InsertItem(this->FCount, AVal); }
  void Insert(int32_t APos, T AVal) { this->InsertItem(APos, AVal); }
  void MovePos(int32_t APos1, int32_t APos2) { this->MoveItem(APos1, APos2); }
  // Clear, then the values copied in (covered by the Clear's backup).
  void Assign(std::span<const T> AValeurs) {
    this->PreparerAffectation(int32_t(AValeurs.size()));
    std::copy(AValeurs.begin(), AValeurs.end(), this->FItems);
    this->FCount = int32_t(AValeurs.size());
  }
  void Assign(std::initializer_list<T> AValeurs) { Assign(std::span<const T>(AValeurs)); }
};

// Items strictly ascending (unsigned order).
template <class T>
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<T> {
  KVO_CLASS(TEnsemble_Transactionnel, TCollection_Transactionnelle<T>)
  using Tr = TTraitsElement<T>;

 public:
  // Binary search over AStart..count-1: the position, or where to insert.
  bool Chercher(T AVal, int32_t& APos, int32_t AStart = 0) const {
    return ChercherDansTrie<Tr>(this->FItems, this->FCount, AVal, APos, AStart);
  }
  bool Add(T AVal) {
    // Numbers mostly come in ascending order: past the last one, no search.
    if (this->FCount > 0 && Tr::Comparer(AVal, this->FItems[this->FCount - 1]) > 0) {
      this->InsertItem(this->FCount, AVal);
      return true;
    }
    int32_t p;
    if (Chercher(AVal, p)) return false;
    this->InsertItem(p, AVal);
    return true;
  }
  bool Contains(T AVal) const {
    int32_t p;
    return Chercher(AVal, p);
  }
  int32_t Find(T AVal) const {
    int32_t p;
    return Chercher(AVal, p) ? p : ~this->FCount;
  }
  bool Remove(T AVal) {
    int32_t p;
    if (!Chercher(AVal, p)) return false;
    this->Delete(p);
    return true;
  }
  // Ascending input; equal neighbours taken once; a descending step raises
  // ERangeError and leaves the set empty.
  void AssignSorted(std::span<const T> AValeurs) {
    this->PreparerAffectation(int32_t(AValeurs.size()));
    if (AValeurs.empty()) return;
    int32_t n = 0;
    this->FItems[n++] = AValeurs[0];
    for (std::size_t i = 1; i < AValeurs.size(); ++i) {
      int c = Tr::Comparer(AValeurs[i], this->FItems[n - 1]);
      if (c > 0) this->FItems[n++] = AValeurs[i];
      else if (c < 0) LeverListeNonTriee("TEnsemble_Transactionnel");
    }
    this->FCount = n;
  }
  void AssignSorted(std::initializer_list<T> AValeurs) { AssignSorted(std::span<const T>(AValeurs)); }
};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TListe_Transactionnelle<uint32_t>;
extern template class TEnsemble_Transactionnel<uint32_t>;

}  // namespace kvo
