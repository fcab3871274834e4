#pragma once
// TEMPLATE_LISTE<T>: an ordered list of values that keeps duplicates. It is a
// value: copying a list shares its storage, and every write first makes the
// storage private (copy on write), so returning or assigning lists is cheap
// and a copy never sees the changes of another.
//
// The storage is a vector whose size() is the capacity; the items are the
// first Count() of it, the rest hold the empty value or stale items left by
// Clear. Index arguments below 0 count from the end (-1 is the last item).
// Searches that find nothing answer -(count + 1).
//
//   ListeCardinal l;  l.Add(3);  l.AddArray({1, 2});
//   ListeCardinal copie = l;  copie.Add(9);      // l still holds 3, 1, 2
//   for (uint32_t v : l) ...                     // over a snapshot
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/containers/TraitsElement.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

// Binary search of a sorted array over AStart..ACount-1: true with the
// position of AVal, or false with the position where it would be inserted.
template <class Tr, class T>
bool ChercherDansTrie(const T* AItems, int32_t ACount, const T& AVal, int32_t& APos, int32_t AStart = 0) {
  int32_t lo = AStart, hi = ACount - 1;
  while (hi >= lo) {
    int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
    int c = Tr::Comparer(AItems[mid], AVal);
    if (c < 0) {
      lo = mid + 1;
    } else if (c == 0) {
      APos = mid;
      return true;
    } else {
      hi = mid - 1;
    }
  }
  APos = lo;
  return false;
}

// Positions chosen by SortedIndex.
using TypeIndexListe = std::vector<int32_t>;

namespace detail {

[[noreturn]] inline void ErreurEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

// The quicksort of the original program (not stable). The pivot is followed
// by its position when it is swapped, so the comparisons, and thus the order
// of equal items, are those of the original.
template <class T, class C>
void TriRapide(T* AItems, int32_t ALo, int32_t AHi, const C& ACompare) {
  int32_t i;
  do {
    i = ALo;
    int32_t j = AHi;
    int32_t p = int32_t((uint32_t(ALo) + uint32_t(AHi)) >> 1);
    do {
      while (ACompare(AItems[i], AItems[p]) < 0) ++i;
      while (ACompare(AItems[j], AItems[p]) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(AItems[i], AItems[j]);
        if (p == i) p = j;
        else if (p == j) p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (ALo < j) TriRapide(AItems, ALo, j, ACompare);
    ALo = i;
  } while (i < AHi);
}

// A comparison given to Sort: any callable; an unassigned method or function
// selects the natural order.
template <class C>
bool ComparaisonAbsente(const C& ACompare) {
  if constexpr (std::is_pointer_v<C> || std::is_constructible_v<bool, const C&>) return !static_cast<bool>(ACompare);
  else return false;
}

}  // namespace detail

// Forward iterator over a snapshot: it shares the storage that existed when it
// was made and keeps its own count, so changes to the container do not reach
// it. Protocol of the original: MoveNext (does not move), then GetCurrent
// (reads and advances). It also stands directly in a range-for.
template <class T>
class TIterateurFwd {
 public:
  TIterateurFwd(std::shared_ptr<const std::vector<T>> AItems, int32_t ACount)
      : FItems(std::move(AItems)), FLimIndex(ACount) {}
  bool MoveNext() const { return FIndexCourant != FLimIndex; }
  T GetCurrent() { return (*FItems)[std::size_t(FIndexCourant++)]; }
  TIterateurFwd& GetEnumerator() { return *this; }

  struct iterator {
    TIterateurFwd* it;
    const T& operator*() const { return (*it->FItems)[std::size_t(it->FIndexCourant)]; }
    iterator& operator++() {
      ++it->FIndexCourant;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !it->MoveNext(); }
  };
  iterator begin() { return {this}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  int32_t FIndexCourant = 0;
  int32_t FLimIndex;
};

// Backward iterator over a snapshot: MoveNext steps back and answers false at
// the start; GetCurrent reads without moving.
template <class T>
class TIterateurRev {
 public:
  TIterateurRev(std::shared_ptr<const std::vector<T>> AItems, int32_t ACount)
      : FItems(std::move(AItems)), FIndexCourant(ACount) {}
  bool MoveNext() {
    if (FIndexCourant == 0) return false;
    --FIndexCourant;
    return true;
  }
  T GetCurrent() const { return (*FItems)[std::size_t(FIndexCourant)]; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  int32_t FIndexCourant;
};

// Snapshot cursor behind `for (x : container)`.
template <class T>
struct TCurseurInstantane {
  std::shared_ptr<const std::vector<T>> Items;
  int32_t Index;
  int32_t Lim;
  const T& operator*() const { return (*Items)[std::size_t(Index)]; }
  TCurseurInstantane& operator++() {
    ++Index;
    return *this;
  }
  bool operator==(std::default_sentinel_t) const { return Index == Lim; }
};

// Storage shared by the list and set templates: the count and the shared
// vector, with copy on write.
template <class T>
class TStockagePartage {
 public:
  using TStockage = std::vector<T>;

  int32_t Count() const { return FCount; }
  // Length of the storage (the capacity).
  int32_t Capacite() const { return FItems ? int32_t(FItems->size()) : 0; }
  bool Partage() const { return FItems && FItems.use_count() > 1; }

  std::vector<T> Items() const {
    if (!FItems) return {};
    return std::vector<T>(FItems->begin(), FItems->begin() + FCount);
  }
  // A read-only view of the storage itself, trimmed to the count; the next
  // write to this container copies it.
  std::shared_ptr<const TStockage> ItemsSansCopie() {
    Redimensionner(FCount);
    return FItems;
  }
  TIterateurFwd<T> GetEnumerator() const { return TIterateurFwd<T>(FItems, FCount); }
  TCurseurInstantane<T> begin() const { return {FItems, 0, FCount}; }
  std::default_sentinel_t end() const { return {}; }

  // count := 0; the storage is kept for reuse.
  void Clear() { FCount = 0; }
  // count := 0 and the storage is released.
  void Reset() {
    FCount = 0;
    FItems.reset();
  }

  // Gives the storage a private copy (full capacity) when it is shared.
  void MakeUnique() {
    if (Partage()) FItems = std::make_shared<TStockage>(*FItems);
  }

 protected:
  // Index argument: below 0 counts from the end.
  int32_t Normaliser(int32_t AIndex) const { return AIndex < 0 ? AIndex + FCount : AIndex; }
  int32_t NonTrouve() const { return ~FCount; }
  void VerifierIndex(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= FCount) detail::ErreurEtendue();
  }
  T* Donnees() { return FItems ? FItems->data() : nullptr; }
  const T* Donnees() const { return FItems ? FItems->data() : nullptr; }

  // New capacity; the result is private. A capacity of 0 releases the storage.
  void Redimensionner(int32_t ACapacite) {
    if (ACapacite == 0) {
      FItems.reset();
    } else if (!FItems) {
      FItems = std::make_shared<TStockage>(std::size_t(ACapacite));
    } else if (Partage()) {
      auto v = std::make_shared<TStockage>(std::size_t(ACapacite));
      std::copy_n(FItems->begin(), std::min<std::size_t>(FItems->size(), std::size_t(ACapacite)), v->begin());
      FItems = std::move(v);
    } else if (int32_t(FItems->size()) != ACapacite) {
      if (ACapacite < int32_t(FItems->size())) {
        FItems->resize(std::size_t(ACapacite));
        FItems->shrink_to_fit();
      } else {
        FItems->reserve(std::size_t(ACapacite));  // exactly, not doubled
        FItems->resize(std::size_t(ACapacite));
      }
    }
  }
  // Opens a hole at APos (0..count) and makes the storage private.
  void OuvrirTrou(int32_t APos, int32_t ANouvelleCapacite) {
    if (Capacite() == FCount) Redimensionner(ANouvelleCapacite);
    else MakeUnique();
    T* d = FItems->data();
    std::move_backward(d + APos, d + FCount, d + FCount + 1);
    ++FCount;
  }
  // Removes the item at APos (valid) and answers it.
  T Retirer(int32_t APos) {
    MakeUnique();
    T* d = FItems->data();
    T v = std::move(d[APos]);
    std::move(d + APos + 1, d + FCount, d + APos);
    d[FCount - 1] = T{};
    --FCount;
    return v;
  }
  // Replaces the content by a private copy of AValeurs (capacity = its length).
  void CopierDepuis(std::span<const T> AValeurs) {
    FCount = int32_t(AValeurs.size());
    if (AValeurs.empty()) FItems.reset();
    else FItems = std::make_shared<TStockage>(AValeurs.begin(), AValeurs.end());
  }

  int32_t FCount = 0;
  std::shared_ptr<TStockage> FItems;
};

template <class T, class Tr = TTraitsElement<T>>
class TEMPLATE_LISTE : public TStockagePartage<T> {
  using Base = TStockagePartage<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TIterateurListeFwd = TIterateurFwd<T>;
  using TIterateurListeRev = TIterateurRev<T>;

  TEMPLATE_LISTE() = default;
  TEMPLATE_LISTE(std::initializer_list<T> AValeurs) { AddArray(AValeurs); }

  int32_t Add(const T& AValeur) {
    this->OuvrirTrou(FCount, Croissance());
    (*FItems)[std::size_t(FCount - 1)] = AValeur;
    return FCount - 1;
  }
  void AddArray(std::span<const T> AValeurs) {
    for (const T& v : AValeurs) Add(v);
  }
  void AddArray(std::initializer_list<T> AValeurs) { AddArray(std::span<const T>(AValeurs.begin(), AValeurs.size())); }
  void AddListe(const TEMPLATE_LISTE& AListe) {
    auto source = AListe.FItems;  // also right when AListe is this list
    int32_t n = AListe.FCount;
    this->MakeUnique();
    for (int32_t i = 0; i < n; ++i) Add((*source)[std::size_t(i)]);
  }

  // Valid indexes 0..count after normalising; others raise ERangeError.
  void Insert(int32_t AIndex, const T& AValeur) {
    AIndex = this->Normaliser(AIndex);
    if (AIndex < 0 || AIndex > FCount) detail::ErreurEtendue();
    this->OuvrirTrou(AIndex, Croissance());
    (*FItems)[std::size_t(AIndex)] = AValeur;
  }
  // Valid indexes 0..count-1 after normalising; others raise ERangeError.
  T Delete(int32_t AIndex) {
    AIndex = this->Normaliser(AIndex);
    this->VerifierIndex(AIndex);
    return this->Retirer(AIndex);
  }
  int32_t Remove(const T& AValeur) {
    int32_t i = IndexOf(AValeur, 0);
    if (i >= 0) Delete(i);
    return i;
  }
  void RemoveArray(std::span<const T> AValeurs) {
    for (const T& v : AValeurs) Remove(v);
  }
  void RemoveArray(std::initializer_list<T> AValeurs) {
    RemoveArray(std::span<const T>(AValeurs.begin(), AValeurs.size()));
  }
  // Keeps the items that differ from AValeur; answers how many went.
  int32_t RemoveAll(const T& AValeur) {
    TEMPLATE_LISTE reste;
    const T* d = this->Donnees();
    for (int32_t i = 0; i < FCount; ++i)
      if (!Tr::Egal(d[i], AValeur)) reste.Add(d[i]);
    int32_t enleves = FCount - reste.FCount;
    *this = std::move(reste);
    return enleves;
  }

  // The first index from AStart (normalised; 0..count) holding AValeur.
  int32_t IndexOf(const T& AValeur, int32_t AStart = 0) const {
    AStart = this->Normaliser(AStart);
    if (AStart < 0 || AStart > FCount) detail::ErreurEtendue();
    const T* d = this->Donnees();
    for (int32_t i = AStart; i < FCount; ++i)
      if (Tr::Egal(d[i], AValeur)) return i;
    return this->NonTrouve();
  }
  bool Contains(const T& AValeur) const { return IndexOf(AValeur, 0) >= 0; }

  T GetItem(int32_t AIndex) const {
    AIndex = this->Normaliser(AIndex);
    this->VerifierIndex(AIndex);
    return (*FItems)[std::size_t(AIndex)];
  }
  void SetItem(int32_t AIndex, const T& AValeur) {
    AIndex = this->Normaliser(AIndex);
    this->MakeUnique();
    this->VerifierIndex(AIndex);
    (*FItems)[std::size_t(AIndex)] = AValeur;
  }
  // The item at AFrom goes to ATo; the items between shift towards AFrom.
  void MovePos(int32_t AFrom, int32_t ATo) {
    AFrom = this->Normaliser(AFrom);
    ATo = this->Normaliser(ATo);
    this->VerifierIndex(AFrom);
    this->VerifierIndex(ATo);
    if (AFrom == ATo) return;
    this->MakeUnique();
    T* d = FItems->data();
    if (AFrom < ATo) std::rotate(d + AFrom, d + AFrom + 1, d + ATo + 1);
    else std::rotate(d + ATo, d + AFrom, d + AFrom + 1);
  }

  // A private copy of the array; capacity = its length.
  void AssignArray(std::span<const T> AValeurs) { this->CopierDepuis(AValeurs); }
  void Assign(std::span<const T> AValeurs) {
    this->Reset();
    AddArray(AValeurs);
  }
  void Assign(std::initializer_list<T> AValeurs) { Assign(std::span<const T>(AValeurs.begin(), AValeurs.size())); }
  // A private copy of the other list's whole storage (its capacity kept).
  void AssignListe(const TEMPLATE_LISTE& AListe) {
    if (&AListe == this) return;
    FCount = AListe.FCount;
    FItems = AListe.FItems ? std::make_shared<typename Base::TStockage>(*AListe.FItems) : nullptr;
  }
  // The target gets this list's storage, shared or privately copied.
  void AssignTo(bool APartage, TEMPLATE_LISTE& ACible) const {
    if (APartage) ACible = *this;
    else ACible.AssignListe(*this);
  }

  friend bool operator==(const TEMPLATE_LISTE& A, const TEMPLATE_LISTE& B) {
    if (A.FCount != B.FCount) return false;
    const T* a = A.Donnees();
    const T* b = B.Donnees();
    for (int32_t i = 0; i < A.FCount; ++i)
      if (!Tr::Egal(a[i], b[i])) return false;
    return true;
  }

  // The items of A then those of B, in a new storage of exactly that size.
  static TEMPLATE_LISTE Concat(const TEMPLATE_LISTE& A, const TEMPLATE_LISTE& B) {
    TEMPLATE_LISTE r;
    r.FCount = A.FCount + B.FCount;
    if (r.FCount == 0) return r;
    r.FItems = std::make_shared<typename Base::TStockage>(std::size_t(r.FCount));
    std::copy_n(A.Donnees(), A.FCount, r.FItems->begin());
    std::copy_n(B.Donnees(), B.FCount, r.FItems->begin() + A.FCount);
    return r;
  }

  // Natural order of the element type (only for types that have one).
  template <class TrOrdre = Tr>
  void Sort() {
    Sort(&TrOrdre::Comparer);
  }
  // ACompare(a, b) answers <0, 0, >0: a method, a function or any callable;
  // an unassigned one selects the natural order.
  template <class C>
  void Sort(const C& ACompare) {
    if (detail::ComparaisonAbsente(ACompare)) {
      if constexpr (requires { &Tr::Comparer; }) Sort();
      return;  // a type without natural order stays as it is
    }
    if (FCount <= 1) return;
    this->MakeUnique();
    detail::TriRapide(FItems->data(), 0, FCount - 1, ACompare);
  }

  // The list becomes the items at the given positions, in that order (a
  // position may repeat). Positions outside 0..count-1 raise ERangeError.
  void Reorder(std::span<const int32_t> APositions) {
    for (int32_t p : APositions) this->VerifierIndex(p);
    TEMPLATE_LISTE r;
    if (!APositions.empty()) r.FItems = std::make_shared<typename Base::TStockage>(APositions.size());
    const T* d = this->Donnees();
    for (int32_t p : APositions) (*r.FItems)[std::size_t(r.FCount++)] = d[p];
    *this = std::move(r);
  }
  void Reorder(std::initializer_list<int32_t> APositions) {
    Reorder(std::span<const int32_t>(APositions.begin(), APositions.size()));
  }

  // The positions of the items AFiltre accepts (all without a filter), in
  // ascending position order, then sorted by the items they designate with
  // ACompare (natural order when none).
  template <class C = std::nullptr_t, class F = std::nullptr_t>
  TypeIndexListe SortedIndex(const C& ACompare = nullptr, const F& AFiltre = nullptr) const {
    TypeIndexListe r;
    const T* d = this->Donnees();
    for (int32_t i = 0; i < FCount; ++i) {
      if constexpr (!std::is_same_v<F, std::nullptr_t>)
        if (!detail::ComparaisonAbsente(AFiltre) && !AFiltre(d[i])) continue;
      r.push_back(i);
    }
    if (r.empty()) return r;
    auto parPosition = [&](int32_t a, int32_t b) {
      if constexpr (std::is_same_v<C, std::nullptr_t>) return Tr::Comparer(d[a], d[b]);
      else return detail::ComparaisonAbsente(ACompare) ? Tr::Comparer(d[a], d[b]) : int(ACompare(d[a], d[b]));
    };
    detail::TriRapide(r.data(), 0, int32_t(r.size()) - 1, parPosition);
    return r;
  }

  TIterateurListeRev Reverse() const { return TIterateurListeRev(FItems, FCount); }

 private:
  // Growth of Add and Insert: 20, then count + count div 2 + 1.
  int32_t Croissance() const { return FItems ? FCount + FCount / 2 + 1 : 20; }
};

}  // namespace kvo
