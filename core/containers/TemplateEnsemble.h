#pragma once
// TEMPLATE_ENSEMBLE<T>: a set kept strictly ascending in the element type's
// natural order, without duplicates. A value with copy on write, like
// TEMPLATE_LISTE. Positions of absent values are answered as -(count + 1).
//
//   EnsembleCardinal e;  e.AddArray({5, 1, 5});       // {1, 5}
//   e.Union(EnsembleCardinal{2, 5});                   // {1, 2, 5}, answers 1
#include "core/containers/TemplateListe.h"

namespace kvo {

template <class T, class Tr = TTraitsElement<T>>
class TEMPLATE_ENSEMBLE : public TStockagePartage<T> {
  using Base = TStockagePartage<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TIterateurEnsembleFwd = TIterateurFwd<T>;

  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AddArray(AValeurs); }

  // Binary search over AStart..count-1: true with the value's position, or
  // false with the position where it would be inserted.
  bool Chercher(const T& AValeur, int32_t& APos, int32_t AStart = 0) const {
    return ChercherDansTrie<Tr>(this->Donnees(), FCount, AValeur, APos, AStart);
  }
  bool Contains(const T& AValeur) const {
    int32_t p;
    return FCount > 0 && Chercher(AValeur, p);
  }
  int32_t Find(const T& AValeur) const {
    int32_t p;
    return Chercher(AValeur, p) ? p : this->NonTrouve();
  }

  // True when the value was absent and has been added.
  bool Add(const T& AValeur) {
    int32_t p;
    if (Chercher(AValeur, p)) return false;
    this->OuvrirTrou(p, FCount + 6);
    (*FItems)[std::size_t(p)] = AValeur;
    return true;
  }
  // Any order, repeats accepted.
  void AddArray(std::span<const T> AValeurs) {
    for (const T& v : AValeurs) Add(v);
  }
  void AddArray(std::initializer_list<T> AValeurs) { AddArray(Vue(AValeurs)); }
  void AssignArray(std::span<const T> AValeurs) {
    this->Clear();
    AddArray(AValeurs);
  }
  void AssignArray(std::initializer_list<T> AValeurs) { AssignArray(Vue(AValeurs)); }

  // Ascending input: equal neighbours are taken once, a descending step
  // raises ERangeError and leaves the set empty.
  void AssignSorted(std::span<const T> AValeurs) {
    FCount = 0;
    FItems.reset();
    if (AValeurs.empty()) return;
    auto stockage = std::make_shared<typename Base::TStockage>(AValeurs.size());
    T* d = stockage->data();
    FItems = stockage;
    int32_t n = 0;
    d[n++] = AValeurs[0];
    for (std::size_t i = 1; i < AValeurs.size(); ++i) {
      int c = Tr::Comparer(AValeurs[i], d[n - 1]);
      if (c > 0) d[n++] = AValeurs[i];
      else if (c < 0)
        throw ERangeError(QStringLiteral("Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted"));
    }
    FCount = n;
  }
  void AssignSorted(std::initializer_list<T> AValeurs) { AssignSorted(Vue(AValeurs)); }

  // True when the value was present and has been removed.
  bool Remove(const T& AValeur) {
    int32_t p;
    if (!Chercher(AValeur, p)) return false;
    this->Retirer(p);
    return true;
  }

  T GetItem(int32_t ARang) const {
    ARang = this->Normaliser(ARang);
    this->VerifierIndex(ARang);
    return (*FItems)[std::size_t(ARang)];
  }

  void AssignEnsemble(const TEMPLATE_ENSEMBLE& AEnsemble) {
    if (&AEnsemble == this) return;
    FCount = AEnsemble.FCount;
    FItems = AEnsemble.FItems ? std::make_shared<typename Base::TStockage>(*AEnsemble.FItems) : nullptr;
  }
  void AssignTo(bool APartage, TEMPLATE_ENSEMBLE& ACible) const {
    if (APartage) ACible = *this;
    else ACible.AssignEnsemble(*this);
  }

  // Answers how many values were added.
  int32_t Union(const TEMPLATE_ENSEMBLE& AAutre) {
    int32_t avant = FCount;
    *this = Fusion(*this, AAutre);
    return FCount - avant;
  }
  int32_t UnionArray(std::span<const T> AValeurs) {
    TEMPLATE_ENSEMBLE e;
    e.AddArray(AValeurs);
    return Union(e);
  }
  int32_t UnionArray(std::initializer_list<T> AValeurs) { return UnionArray(Vue(AValeurs)); }
  // Answers how many values were removed.
  int32_t Difference(const TEMPLATE_ENSEMBLE& AAutre) {
    int32_t avant = FCount;
    *this = Sauf(*this, AAutre);
    return avant - FCount;
  }
  void Intersect(const TEMPLATE_ENSEMBLE& AAutre) { *this = Communs(*this, AAutre); }
  void IntersectArray(std::span<const T> AValeurs) {
    TEMPLATE_ENSEMBLE e;
    e.AddArray(AValeurs);
    Intersect(e);
  }
  void IntersectArray(std::initializer_list<T> AValeurs) { IntersectArray(Vue(AValeurs)); }

  friend TEMPLATE_ENSEMBLE operator+(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) { return Fusion(A, B); }
  friend TEMPLATE_ENSEMBLE operator-(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) { return Sauf(A, B); }
  friend TEMPLATE_ENSEMBLE operator*(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) { return Communs(A, B); }

  friend bool operator==(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    return A.IsEqualArray(std::span<const T>(B.Donnees(), std::size_t(B.FCount)));
  }
  // Inclusion: every value of A is in B.
  friend bool operator<=(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    if (A.FCount > B.FCount) return false;
    const T* a = A.Donnees();
    int32_t debut = 0;
    for (int32_t i = 0; i < A.FCount; ++i)
      if (!B.Chercher(a[i], debut, debut)) return false;
    return true;
  }
  friend bool operator>=(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) { return B <= A; }

  bool IsEqualArray(std::span<const T> AValeurs) const {
    if (std::size_t(FCount) != AValeurs.size()) return false;
    const T* d = this->Donnees();
    for (int32_t i = 0; i < FCount; ++i)
      if (Tr::Comparer(d[i], AValeurs[std::size_t(i)]) != 0) return false;
    return true;
  }
  bool IsEqualArray(std::initializer_list<T> AValeurs) const { return IsEqualArray(Vue(AValeurs)); }

  // The larger set orders first; equal sizes compare value by value.
  static int32_t Compare(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    if (A.FCount != B.FCount) return B.FCount - A.FCount;
    const T* a = A.Donnees();
    const T* b = B.Donnees();
    for (int32_t i = 0; i < A.FCount; ++i)
      if (int c = Tr::Comparer(a[i], b[i])) return c < 0 ? -1 : 1;
    return 0;
  }

 private:
  static std::span<const T> Vue(std::initializer_list<T> AValeurs) { return {AValeurs.begin(), AValeurs.size()}; }

  // A new set over a private storage of the given capacity.
  static TEMPLATE_ENSEMBLE Nouveau(int32_t ACapacite) {
    TEMPLATE_ENSEMBLE r;
    if (ACapacite > 0) r.FItems = std::make_shared<typename Base::TStockage>(std::size_t(ACapacite));
    return r;
  }
  // Union merge: capacity A.count + B.count.
  static TEMPLATE_ENSEMBLE Fusion(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    TEMPLATE_ENSEMBLE r = Nouveau(A.FCount + B.FCount);
    const T* a = A.Donnees();
    const T* b = B.Donnees();
    T* d = r.Donnees();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
      int c = Tr::Comparer(a[i], b[j]);
      if (c < 0) d[n++] = a[i++];
      else if (c > 0) d[n++] = b[j++];
      else {
        d[n++] = a[i++];
        ++j;
      }
    }
    while (i < A.FCount) d[n++] = a[i++];
    while (j < B.FCount) d[n++] = b[j++];
    r.FCount = n;
    return r;
  }
  // Values of A absent from B: capacity A.count; each search in B starts where
  // the previous one ended.
  static TEMPLATE_ENSEMBLE Sauf(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    TEMPLATE_ENSEMBLE r = Nouveau(A.FCount);
    const T* a = A.Donnees();
    T* d = r.Donnees();
    int32_t debut = 0, n = 0;
    for (int32_t i = 0; i < A.FCount; ++i)
      if (!B.Chercher(a[i], debut, debut)) d[n++] = a[i];
    r.FCount = n;
    return r;
  }
  // Values in both: capacity max(A.count, B.count).
  static TEMPLATE_ENSEMBLE Communs(const TEMPLATE_ENSEMBLE& A, const TEMPLATE_ENSEMBLE& B) {
    TEMPLATE_ENSEMBLE r = Nouveau(std::max(A.FCount, B.FCount));
    const T* a = A.Donnees();
    const T* b = B.Donnees();
    T* d = r.Donnees();
    int32_t i = 0, j = 0, n = 0;
    while (i < A.FCount && j < B.FCount) {
      int c = Tr::Comparer(a[i], b[j]);
      if (c < 0) ++i;
      else if (c > 0) ++j;
      else {
        d[n++] = a[i++];
        ++j;
      }
    }
    r.FCount = n;
    return r;
  }
};

}  // namespace kvo
