#pragma once
// TEMPLATE_MAPPING<K, V>: a sorted dictionary from unique keys to values that
// is itself a value. Copies share their arrays and every write first makes the
// array it changes private (copy on write), so a copy costs four reference
// counts and behaves as an independent value; a mapping can be a field, a
// result, or the value of another mapping. An absent key reads as the zero
// value V{} (0, an empty set, an empty mapping).
//
// Walks are done by iterators over a snapshot: a loop sees the mapping as it
// was when its iterator was made, whatever the loop body changes.
//
//   MappingCardinalCardinal m;            // valid and empty, no inverse lookup
//   m.Affecter(3, 30);
//   MappingCardinalCardinal copie = m;    // shares the arrays
//   copie.Affecter(3, 31);                // m still holds 30
//   for (uint32_t k : m.IterateurCles(false, false)) m.Supprimer(k);
#include <iterator>
#include <memory>
#include <vector>

#include "core/containers/CoeurAssocs.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

namespace detail {
[[noreturn]] void ErreurMappingSansLookupInverse();
[[noreturn]] void ErreurMappingEtendue();
}  // namespace detail

// Values ordered by their own natural order.
template <class V>
struct TTraitsValeurMapping : TTraitsElement<V> {};

// Sets and lists as values: fewer elements first, then element by element.
template <class C>
struct TTraitsCollectionMapping {
  static int Comparer(const C& A, const C& B) {
    if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
    for (int32_t i = 0; i < A.Count(); ++i) {
      const int r = TTraitsElement<decltype(A.GetItem(i))>::Comparer(A.GetItem(i), B.GetItem(i));
      if (r != 0) return r;
    }
    return 0;
  }
  static bool Egal(const C& A, const C& B) { return Comparer(A, B) == 0; }
};

// Values without an order (nested mappings): the comparison answers -1, so
// such a mapping is used without the inverse lookup.
template <class V>
struct TTraitsSansOrdre {
  static int Comparer(const V&, const V&) { return -1; }
  static bool Egal(const V&, const V&) { return false; }
};

// The iterator of a mapping: an index (key or value order) and the slots,
// both shared with the mapping as they were when it was made.
template <class K, class V>
class TIterateurMapping {
 public:
  using TCouple = TCoupleAssoc<K, V>;

  TIterateurMapping(std::shared_ptr<const std::vector<TCouple>> AAssocs,
                    std::shared_ptr<const std::vector<int32_t>> AIndex, int32_t ACount, bool AReverse)
      : FIndex(std::move(AIndex)),
        FLimIndex(AReverse ? 0 : ACount - 1),
        FIndexCourant(AReverse ? ACount : -1),
        FReverse(AReverse),
        FAssocs(std::move(AAssocs)) {}

  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }

 protected:
  const TCouple& CoupleCourant() const { return (*FAssocs)[std::size_t((*FIndex)[std::size_t(FIndexCourant)])]; }

 private:
  std::shared_ptr<const std::vector<int32_t>> FIndex;
  int32_t FLimIndex;
  int32_t FIndexCourant;
  bool FReverse;
  std::shared_ptr<const std::vector<TCouple>> FAssocs;
};

// The two iterators stand directly in a range-for (GetEnumerator answers the
// iterator itself).
template <class Iterateur>
class TBoucleMapping {
 public:
  struct TCurseur {
    Iterateur* It;
    bool Fini;
    decltype(auto) operator*() const { return It->Current(); }
    TCurseur& operator++() {
      Fini = !It->MoveNext();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return Fini; }
  };
  Iterateur& GetEnumerator() { return static_cast<Iterateur&>(*this); }
  TCurseur begin() {
    Iterateur* it = static_cast<Iterateur*>(this);
    return {it, !it->MoveNext()};
  }
  std::default_sentinel_t end() const { return {}; }
};

template <class K, class V>
class TIterateurMappingClef : public TIterateurMapping<K, V>, public TBoucleMapping<TIterateurMappingClef<K, V>> {
 public:
  using TIterateurMapping<K, V>::TIterateurMapping;
  const K& Current() const { return this->CoupleCourant().Cle; }
};

template <class K, class V>
class TITerateurMappingValeur : public TIterateurMapping<K, V>, public TBoucleMapping<TITerateurMappingValeur<K, V>> {
 public:
  using TIterateurMapping<K, V>::TIterateurMapping;
  const V& Current() const { return this->CoupleCourant().Valeur; }
};

template <class K, class V, class TK = TTraitsElement<K>, class TV = TTraitsValeurMapping<V>>
class TEMPLATE_MAPPING : private TCoeurAssocs<K, V, TK, TV, TTableauPartage, 10> {
  using TCoeur = TCoeurAssocs<K, V, TK, TV, TTableauPartage, 10>;

 public:
  using TCle = K;
  using TValeur = V;
  using TCouple = TCoupleAssoc<K, V>;
  using TIterateurClef = TIterateurMappingClef<K, V>;
  using TIterateurValeur = TITerateurMappingValeur<K, V>;

  void Initialiser(bool AAvecLookupInverse) {
    this->FAvecLookupInverse = AAvecLookupInverse;
    Vider();
  }
  // The holes stack is freed; the slot and index arrays keep their length.
  void Vider() {
    this->FTrous.Liberer();
    this->RemettreAZero();
  }

  // Replaces the key's value or inserts the couple; the zero value is stored
  // like any other.
  void Affecter(const K& ACle, const V& AValeur) {
    int32_t pos;
    if (this->ChercherCle(ACle, true, pos)) this->ChangerValeur(pos, AValeur, false);
    else this->Inserer(pos, ACle, AValeur);
  }
  void Supprimer(const K& ACle) {
    int32_t pos;
    if (this->ChercherCle(ACle, true, pos)) this->Retirer(pos, V{});
  }

  V Valeur(const K& ACle) const {
    int32_t pos;
    return this->ChercherCle(ACle, true, pos) ? this->ParCle(pos).Valeur : V{};
  }
  bool ContientCle(const K& ACle) const {
    int32_t pos;
    return this->ChercherCle(ACle, true, pos);
  }
  // Needs the inverse lookup.
  bool ContientValeur(const V& AValeur) const {
    ExigerLookupInverse();
    int32_t pos;
    return this->ChercherValeur(AValeur, pos);
  }
  // True with the lowest key holding the value. Needs the inverse lookup.
  bool CleDeValeur(const V& AValeur, K& ACle) const {
    ExigerLookupInverse();
    int32_t pos;
    if (!this->ChercherValeur(AValeur, pos)) return false;
    ACle = this->ParValeur(pos).Cle;
    return true;
  }
  int32_t NbAssocsIndexees() const { return this->NombreCouples(); }
  bool AvecLookupInverse() const { return this->FAvecLookupInverse; }
  // The key at a position of the value index (AParValeur) or of the key
  // index; ERangeError outside 0..count-1.
  K NiemeCle(int32_t AIndice, bool AParValeur) const {
    if (AIndice < 0 || AIndice >= this->NombreCouples()) detail::ErreurMappingEtendue();
    if (!AParValeur) return this->ParCle(AIndice).Cle;
    ExigerLookupInverse();
    return this->ParValeur(AIndice).Cle;
  }

  // Value order needs the inverse lookup; without it the walk is in key order.
  TIterateurClef IterateurCles(bool ATriParValeur, bool AReverse) const {
    return TIterateurClef(this->FAssocs.Partage(), IndexAParcourir(ATriParValeur), this->NombreCouples(), AReverse);
  }
  TIterateurValeur IterateurValeurs(bool ATriParValeur, bool AReverse) const {
    return TIterateurValeur(this->FAssocs.Partage(), IndexAParcourir(ATriParValeur), this->NombreCouples(), AReverse);
  }

  // Becomes a copy of ASource with arrays of its own.
  void Copier(const TEMPLATE_MAPPING& ASource) {
    if (&ASource == this) return;
    *this = ASource;
    this->FAssocs.Dupliquer();
    this->FTrous.Dupliquer();
    this->FIndexParCle.Dupliquer();
    this->FIndexParValeur.Dupliquer();
  }
  // Copies into ADestination, sharing the arrays (copy on write) or not.
  void CopierVers(TEMPLATE_MAPPING& ADestination, bool APartager) const {
    if (APartager) ADestination = *this;
    else ADestination.Copier(*this);
  }

  // --- mappings whose values are sets or lists ---------------------------------
  // Adds AElement to the key's set or list (an empty one when the key is absent).
  template <class E>
  requires requires(V v, E e) { v.Add(e); }
  void AjouterElement(const K& ACle, const E& AElement) {
    int32_t pos;
    if (this->ChercherCle(ACle, true, pos)) {
      V v = this->ParCle(pos).Valeur;
      v.Add(AElement);
      this->ChangerValeur(pos, v, false);
    } else {
      V v{};
      v.Add(AElement);
      this->Inserer(pos, ACle, v);
    }
  }
  // The members of the key's set, ascending; empty when the key is absent.
  auto ElementsDeCle(const K& ACle) const requires requires(const V v) { v.Items(); }
  { return Valeur(ACle).Items(); }
  template <class E>
  requires requires(const V v, E e) { v.Contains(e); }
  bool ContientElement(const K& ACle, const E& AElement) const {
    int32_t pos;
    return this->ChercherCle(ACle, true, pos) && this->ParCle(pos).Valeur.Contains(AElement);
  }

  // For tests and benchmarks: slots, holes and sharing.
  using TCoeur::LongueurSlots;
  using TCoeur::NombreSlots;
  using TCoeur::NombreTrous;
  int32_t SlotDeCle(const K& ACle) const {
    int32_t pos;
    return this->ChercherCle(ACle, true, pos) ? this->SlotParCle(pos) : -1;
  }
  bool PartageSlotsAvec(const TEMPLATE_MAPPING& AAutre) const {
    return this->FAssocs.Partage() && this->FAssocs.Partage() == AAutre.FAssocs.Partage();
  }

 private:
  void ExigerLookupInverse() const {
    if (!this->FAvecLookupInverse) detail::ErreurMappingSansLookupInverse();
  }
  const std::shared_ptr<std::vector<int32_t>>& IndexAParcourir(bool ATriParValeur) const {
    return ATriParValeur && this->FAvecLookupInverse ? this->FIndexParValeur.Partage() : this->FIndexParCle.Partage();
  }
};

}  // namespace kvo

// The operations of an instance under the names "operation + instance"
// (AffecterMappingCardinalCardinal, ValeurMappingCardinalCardinal,
// CleCouranteMappingCardinalCardinal ...), for code written against them.
#define KVO_OPERATIONS_MAPPING(Instance)                                                                               \
  inline void Initialiser##Instance(Instance& M, bool AAvecLookupInverse) { M.Initialiser(AAvecLookupInverse); }       \
  inline void Vider##Instance(Instance& M) { M.Vider(); }                                                              \
  inline void Affecter##Instance(Instance& M, const Instance::TCle& ACle, const Instance::TValeur& AValeur) {          \
    M.Affecter(ACle, AValeur);                                                                                         \
  }                                                                                                                    \
  inline void Supprimer##Instance(Instance& M, const Instance::TCle& ACle) { M.Supprimer(ACle); }                      \
  inline Instance::TValeur Valeur##Instance(const Instance& M, const Instance::TCle& ACle) { return M.Valeur(ACle); }  \
  inline bool ContientCle##Instance(const Instance& M, const Instance::TCle& ACle) { return M.ContientCle(ACle); }     \
  inline bool ContientValeur##Instance(const Instance& M, const Instance::TValeur& AValeur) {                          \
    return M.ContientValeur(AValeur);                                                                                  \
  }                                                                                                                    \
  inline bool CleDeValeur##Instance(const Instance& M, const Instance::TValeur& AValeur, Instance::TCle& ACle) {       \
    return M.CleDeValeur(AValeur, ACle);                                                                               \
  }                                                                                                                    \
  inline int32_t NbAssocsIndexees##Instance(const Instance& M) { return M.NbAssocsIndexees(); }                        \
  inline Instance::TCle NiemeCle##Instance(const Instance& M, int32_t AIndice, bool AParValeur) {                      \
    return M.NiemeCle(AIndice, AParValeur);                                                                            \
  }                                                                                                                    \
  inline Instance::TIterateurClef IterateurCles##Instance(const Instance& M, bool ATriParValeur, bool AReverse) {      \
    return M.IterateurCles(ATriParValeur, AReverse);                                                                   \
  }                                                                                                                    \
  inline Instance::TIterateurValeur IterateurValeurs##Instance(const Instance& M, bool ATriParValeur, bool AReverse) { \
    return M.IterateurValeurs(ATriParValeur, AReverse);                                                                \
  }                                                                                                                    \
  inline Instance::TCle CleCourante##Instance(const Instance::TIterateurClef& AIterateur) {                            \
    return AIterateur.Current();                                                                                       \
  }                                                                                                                    \
  inline Instance::TValeur ValeurCourante##Instance(const Instance::TIterateurValeur& AIterateur) {                    \
    return AIterateur.Current();                                                                                       \
  }                                                                                                                    \
  inline void Copier##Instance(Instance& M, const Instance& ASource) { M.Copier(ASource); }                            \
  inline void CopierVers##Instance(const Instance& M, Instance& ADestination, bool APartager) {                        \
    M.CopierVers(ADestination, APartager);                                                                             \
  }
