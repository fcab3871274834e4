#pragma once
// The storage shared by associations (TEMPLATE_ASSOC) and mappings
// (TEMPLATE_MAPPING): couples stay in the slot where they were first stored;
// freed slots (holes) are stacked and reused last-freed-first; a key index and
// an optional value index hold slot numbers kept sorted, searched by binary
// search. Insertions and removals move 32-bit slot numbers, never couples.
//
// The arrays are plain vectors for associations and shared vectors with copy
// on write for mappings; their length is the capacity the growth rules speak
// of (size(), not the vector's reserve).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/containers/TraitsElement.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

// A misuse an association or a mapping refuses rather than reading garbage or
// freeing twice: a value-side operation without the value index, two owners
// of the same objects.
KVO_EXCEPTION(EAssociationInvalide, Exception)

template <class K, class V>
struct TCoupleAssoc {
  K Cle{};
  V Valeur{};
};

// An array owned by one container.
template <class T>
class TTableauSimple {
 public:
  const T* Lire() const { return FItems.data(); }
  T* Ecrire() { return FItems.data(); }
  int32_t Longueur() const { return int32_t(FItems.size()); }
  void Redimensionner(int32_t ALongueur) { FItems.resize(std::size_t(ALongueur)); }
  void Liberer() { std::vector<T>().swap(FItems); }
  void Dupliquer() {}

 private:
  std::vector<T> FItems;
};

// An array shared by copies until one of them writes (copy on write).
template <class T>
class TTableauPartage {
 public:
  using TStockage = std::vector<T>;
  const T* Lire() const { return FItems ? FItems->data() : nullptr; }
  // Makes the array private first when it is shared.
  T* Ecrire() {
    if (FItems && FItems.use_count() > 1) FItems = std::make_shared<TStockage>(*FItems);
    return FItems ? FItems->data() : nullptr;
  }
  int32_t Longueur() const { return FItems ? int32_t(FItems->size()) : 0; }
  // A resized array is always private.
  void Redimensionner(int32_t ALongueur) {
    if (!FItems) {
      FItems = std::make_shared<TStockage>(std::size_t(ALongueur));
    } else if (FItems.use_count() > 1) {
      auto v = std::make_shared<TStockage>(std::size_t(ALongueur));
      std::copy_n(FItems->begin(), std::min<std::size_t>(FItems->size(), std::size_t(ALongueur)), v->begin());
      FItems = std::move(v);
    } else {
      FItems->resize(std::size_t(ALongueur));
    }
  }
  void Liberer() { FItems.reset(); }
  // A private copy, whether shared or not (Copier).
  void Dupliquer() {
    if (FItems) FItems = std::make_shared<TStockage>(*FItems);
  }
  const std::shared_ptr<TStockage>& Partage() const { return FItems; }
  long NombreDeDetenteurs() const { return FItems.use_count(); }

 private:
  std::shared_ptr<TStockage> FItems;
};

// What a container needs of its value type: order, equality, the release of a
// value that leaves an owning association (nothing but for objects), and the
// zero value (T{}).
template <class T>
struct TTraitsValeurAssoc : TTraitsElement<T> {
  static void Liberer(T&) {}
};

// The slots, holes and indexes. Tab is TTableauSimple or TTableauPartage;
// APas is the growth step of the slot and index arrays (the holes stack grows
// to the holes in use plus APas - 1).
template <class K, class V, class TK, class TV, template <class> class Tab, int APas>
class TCoeurAssocs {
 public:
  using TCouple = TCoupleAssoc<K, V>;

  int32_t NombreCouples() const { return FNbAssocsIndexees; }
  int32_t NombreTrous() const { return FNbAssocs - FNbAssocsIndexees; }
  // Slots ever used: live couples plus holes.
  int32_t NombreSlots() const { return FNbAssocs; }
  int32_t LongueurSlots() const { return FAssocs.Longueur(); }
  bool AvecLookupInverse() const { return FAvecLookupInverse; }

  const TCouple& Slot(int32_t ASlot) const { return FAssocs.Lire()[ASlot]; }
  const TCouple& ParCle(int32_t APos) const { return Slot(FIndexParCle.Lire()[APos]); }
  const TCouple& ParValeur(int32_t APos) const { return Slot(FIndexParValeur.Lire()[APos]); }
  int32_t SlotParCle(int32_t APos) const { return FIndexParCle.Lire()[APos]; }

  // --- searches ------------------------------------------------------------
  // Binary search over the first NombreCouples() entries of an index, the
  // middle taken without sign; the position answered is the low bound: the
  // item's position when found, its insertion position otherwise. AParEgalite
  // stops at the first equal entry met (unique items); otherwise the search
  // goes on to the left and ends at the first equal entry.
  template <class Comparer>
  bool Chercher(const Tab<int32_t>& AIndex, bool AArretSurEgalite, int32_t& APos, Comparer ACompare) const {
    int32_t bas = 0, haut = FNbAssocsIndexees - 1;
    bool trouve = false;
    const int32_t* index = AIndex.Lire();
    while (bas <= haut) {
      const int32_t milieu = int32_t((uint32_t(bas) + uint32_t(haut)) >> 1);
      const int c = ACompare(Slot(index[milieu]));
      if (c <= 0) {
        haut = milieu - 1;
        if (c == 0) {
          trouve = true;
          if (AArretSurEgalite) bas = milieu;
        }
      } else {
        bas = milieu + 1;
      }
    }
    APos = bas;
    return trouve;
  }
  // Key search: with unique keys it stops at the key, otherwise it ends at the
  // key's first couple.
  bool ChercherCle(const K& ACle, bool ACleUnique, int32_t& APos) const {
    return Chercher(FIndexParCle, ACleUnique, APos, [&](const TCouple& c) { return TK::Comparer(ACle, c.Cle); });
  }
  // Value search: the first couple of the value.
  bool ChercherValeur(const V& AValeur, int32_t& APos) const {
    return Chercher(FIndexParValeur, false, APos, [&](const TCouple& c) { return TV::Comparer(AValeur, c.Valeur); });
  }
  bool ChercherCoupleParCle(const K& ACle, const V& AValeur, int32_t& APos) const {
    return Chercher(FIndexParCle, true, APos, [&](const TCouple& c) {
      const int r = TK::Comparer(ACle, c.Cle);
      return r != 0 ? r : TV::Comparer(AValeur, c.Valeur);
    });
  }
  bool ChercherCoupleParValeur(const K& ACle, const V& AValeur, int32_t& APos) const {
    return Chercher(FIndexParValeur, true, APos, [&](const TCouple& c) {
      const int r = TV::Comparer(AValeur, c.Valeur);
      return r != 0 ? r : TK::Comparer(ACle, c.Cle);
    });
  }

  // --- changes ---------------------------------------------------------------
  // Stores the couple at key-index position APosCle; answers its slot.
  int32_t Inserer(int32_t APosCle, const K& ACle, const V& AValeur) {
    int32_t slot;
    if (NombreTrous() > 0) {
      slot = FTrous.Lire()[NombreTrous() - 1];  // the hole freed last
    } else {
      slot = FNbAssocs;
      if (FNbAssocs >= FAssocs.Longueur()) FAssocs.Redimensionner(FNbAssocs + APas);
      ++FNbAssocs;
    }
    TCouple& couple = FAssocs.Ecrire()[slot];
    couple.Cle = ACle;
    couple.Valeur = AValeur;
    int32_t posValeur = 0;
    if (FAvecLookupInverse) ChercherCoupleParValeur(ACle, AValeur, posValeur);
    InsererDans(FIndexParCle, APosCle, slot, FNbAssocsIndexees);
    if (FAvecLookupInverse) InsererDans(FIndexParValeur, posValeur, slot, FNbAssocsIndexees);
    ++FNbAssocsIndexees;  // also consumes the hole used, if any
    return slot;
  }

  // Removes the couple at key-index position APosCle; its slot becomes a hole
  // holding AVide. Answers the value it held.
  V Retirer(int32_t APosCle, const V& AVide) {
    const int32_t slot = FIndexParCle.Lire()[APosCle];
    int32_t posValeur = 0;
    if (FAvecLookupInverse) ChercherCoupleParValeur(Slot(slot).Cle, Slot(slot).Valeur, posValeur);
    RetirerDe(FIndexParCle, APosCle, FNbAssocsIndexees);
    if (FAvecLookupInverse) RetirerDe(FIndexParValeur, posValeur, FNbAssocsIndexees);
    --FNbAssocsIndexees;
    V ancienne = std::exchange(FAssocs.Ecrire()[slot].Valeur, AVide);
    const int32_t trous = NombreTrous();
    if (FTrous.Longueur() < trous) FTrous.Redimensionner(trous + APas - 1);
    FTrous.Ecrire()[trous - 1] = slot;
    return ancienne;
  }

  // Gives the couple at key-index position APosCle a new value. The couple
  // moves in the value index (and in the key index when AReindexerCle: keys
  // with several values are ordered by value too).
  void ChangerValeur(int32_t APosCle, const V& AValeur, bool AReindexerCle) {
    const int32_t slot = FIndexParCle.Lire()[APosCle];
    const K cle = Slot(slot).Cle;
    if (AReindexerCle) {
      RetirerDe(FIndexParCle, APosCle, FNbAssocsIndexees);
      --FNbAssocsIndexees;
      int32_t pos;
      ChercherCoupleParCle(cle, AValeur, pos);
      InsererDans(FIndexParCle, pos, slot, FNbAssocsIndexees);
      ++FNbAssocsIndexees;
    }
    if (FAvecLookupInverse) {
      int32_t pos;
      ChercherCoupleParValeur(cle, Slot(slot).Valeur, pos);
      RetirerDe(FIndexParValeur, pos, FNbAssocsIndexees);
      --FNbAssocsIndexees;
      ChercherCoupleParValeur(cle, AValeur, pos);
      InsererDans(FIndexParValeur, pos, slot, FNbAssocsIndexees);
      ++FNbAssocsIndexees;
    }
    FAssocs.Ecrire()[slot].Valeur = AValeur;
  }

  // Counts to 0; the arrays keep their length for later use.
  void RemettreAZero() {
    FNbAssocs = 0;
    FNbAssocsIndexees = 0;
  }

 protected:
  // Slot number ASlot enters AIndex at APos; ACount entries are in use.
  static void InsererDans(Tab<int32_t>& AIndex, int32_t APos, int32_t ASlot, int32_t ACount) {
    if (ACount >= AIndex.Longueur()) AIndex.Redimensionner(ACount + APas);
    int32_t* index = AIndex.Ecrire();
    std::memmove(index + APos + 1, index + APos, sizeof(int32_t) * std::size_t(ACount - APos));
    index[APos] = ASlot;
  }
  static void RetirerDe(Tab<int32_t>& AIndex, int32_t APos, int32_t ACount) {
    if (APos + 1 < ACount) {
      int32_t* index = AIndex.Ecrire();
      std::memmove(index + APos, index + APos + 1, sizeof(int32_t) * std::size_t(ACount - APos - 1));
    }
  }

  Tab<TCouple> FAssocs;
  Tab<int32_t> FTrous;
  Tab<int32_t> FIndexParCle;
  Tab<int32_t> FIndexParValeur;
  int32_t FNbAssocs = 0;
  int32_t FNbAssocsIndexees = 0;
  bool FAvecLookupInverse = false;
};

}  // namespace kvo
