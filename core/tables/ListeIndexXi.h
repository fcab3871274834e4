#pragma once
// The placed list of a comparison index: the article numbers in index order,
// each with a key prefix taken from the article's leading key fields, so that
// most comparisons of a search are decided inside the list without reaching
// the articles.
//
// The list is cut in blocks of at most 512 entries: an insertion moves at
// most one block's tail, and ranks come from a Fenwick tree over the block
// sizes. A walk by consecutive ranks stays in its block (a finger).
//
// Transactions are nested like those of the transactional collections: at
// the first write of a level the list of blocks is kept (the blocks are
// shared, and copied only when a later write of the level changes them); a
// rollback puts that list back, a commit hands it to the enclosing level.
//
// A list whose prefixes are all distinct and exact, of at most 32 significant
// bits (a unique integer key), can also keep a map from prefix to number: a
// lookup by key then reaches one slot instead of searching the blocks.
//
//   l->Insert(0, {cle, numero, kPrefixeValide});
//   int32_t p = l->Partition([&](const TEntreeIndexXi& E) { return E.FCle >= cle; });
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/containers/CollectionTransactionnelle.h"
#include "core/rtl/Object.h"

namespace kvo {

// The prefix decides between two entries whose prefixes differ when both
// carry kPrefixeValide; two equal prefixes that both carry kPrefixeExact
// mean equal leading key fields (the first one, or the several the index
// packs in its prefixes).
inline constexpr uint32_t kPrefixeValide = 1;
inline constexpr uint32_t kPrefixeExact = 2;

struct TEntreeIndexXi {
  uint64_t FCle;
  uint32_t FNumero;
  uint32_t FDrapeaux;
  bool operator==(const TEntreeIndexXi&) const = default;
};

// A map from 32-bit key to number (never 0): slots of (key << 32 | number),
// 0 when free, probed in turn and kept at most half full. The keys of one
// run of 8 share a line of 8 slots (idents come in order: a run of creations
// fills one line after another), the runs' lines are spread by a hash.
class TCorrespondanceCleXi {
 public:
  // False when the key is there already (the map unchanged).
  bool Placer(uint32_t ACle, uint32_t ANumero);
  // The number the key had, 0 when absent.
  uint32_t Oter(uint32_t ACle);
  uint32_t Chercher(uint32_t ACle) const {
    if (FCases.empty()) return 0;
    for (uint32_t i = Case(ACle);; i = (i + 1) & FMasque) {
      const uint64_t c = FCases[i];
      if (c == 0) return 0;
      if (uint32_t(c >> 32) == ACle) return uint32_t(c);
    }
  }
  // Empty, with room for about ANombre keys.
  void Vider(uint32_t ANombre = 0);
  uint32_t Count() const { return FNombre; }
  // Calls AAction(key, number) for each pair.
  template <class F>
  void Parcourir(F&& AAction) const {
    for (const uint64_t c : FCases)
      if (c) AAction(uint32_t(c >> 32), uint32_t(c));
  }

 private:
  uint32_t Case(uint32_t ACle) const {
    return (uint32_t((uint64_t(ACle >> 3) * 0x9E3779B97F4A7C15ull) >> (FDecalage + 3)) << 3 | (ACle & 7)) & FMasque;
  }
  void Agrandir();

  std::vector<uint64_t> FCases;
  uint32_t FMasque = 0;
  uint32_t FDecalage = 64;
  uint32_t FNombre = 0;  // slots in use
};

class TListeIndexXi : public TObject {
  KVO_CLASS(TListeIndexXi, TObject)

 public:
  static constexpr int32_t kTailleMaxBloc = 512;
  // A search reads every kPas-th entry of a block first, from copies kept
  // in the block's head.
  static constexpr int32_t kPas = 32;
  static constexpr int32_t kEchantillonsParBloc = kTailleMaxBloc / kPas - 1;

  int32_t Count() const { return FCount; }
  // Positions from 0; others raise ERangeError.
  const TEntreeIndexXi& Entree(int32_t APos) const;
  uint32_t GetItem(int32_t APos) const {
    if (FDoigtBloc >= 0 && APos >= FDoigtDebut && APos < FDoigtFin) return FDoigtEntrees[APos - FDoigtDebut].FNumero;
    return Entree(APos).FNumero;
  }
  // The number at APos when it lies in the block last reached or the next
  // one (0 otherwise): a look ahead that leaves the walk where it is.
  uint32_t NumeroProche(int32_t APos) const {
    if (FDoigtBloc < 0 || APos < FDoigtDebut) return 0;
    if (APos < FDoigtFin) return FDoigtEntrees[APos - FDoigtDebut].FNumero;
    if (std::size_t(FDoigtBloc) + 1 >= FBlocs.size()) return 0;
    const TBloc* suivant = FBlocs[std::size_t(FDoigtBloc) + 1];
    return APos - FDoigtFin < suivant->FNombre ? suivant->Entrees()[APos - FDoigtFin].FNumero : 0;
  }
  // The entries of the block holding APos (< count), positions ADebut to
  // AFin - 1; valid until the next change.
  const TEntreeIndexXi* Bloc(int32_t APos, int32_t& ADebut, int32_t& AFin) const {
    int32_t b;
    Localiser(APos, b, ADebut);
    AFin = ADebut + FBlocs[std::size_t(b)]->FNombre;
    return FBlocs[std::size_t(b)]->Entrees();
  }
  // The last entry; only when Count() > 0.
  const TEntreeIndexXi& Derniere() const {
    const TBloc* b = FBlocs.back();
    return b->Entrees()[b->FNombre - 1];
  }
  std::vector<uint32_t> Items() const;
  std::vector<TEntreeIndexXi> Entrees() const;

  // Valid positions 0..count.
  void Insert(int32_t APos, const TEntreeIndexXi& AEntree);
  TEntreeIndexXi Delete(int32_t APos);
  // Replaces the entry at APos (positions 0..count-1), the order being the caller's.
  void SetEntree(int32_t APos, const TEntreeIndexXi& AEntree);
  void Assign(std::span<const TEntreeIndexXi> AEntrees);
  void Clear();

  // The first position whose entry AGauche accepts, AGauche accepting every
  // entry after one it accepts (count when none).
  template <class P>
  int32_t Partition(P&& AGauche) const;

  // Nested levels; Commit and Rollback without an open level raise EListError.
  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return !FNiveaux.empty(); }
  // The levels, with one record per level whose list was kept (nil outside
  // any level).
  const TJournalRollback* Journal() const { return FJournal; }

  // Keeps a map from prefix to number from now on, made at the first lookup
  // (a list filled in one go pays nothing for it), then kept up to date (the
  // entries' low 32 prefix bits are then their whole key). Two entries of
  // one prefix stop the map until the list is rebuilt or a level rolled back:
  // lookups then search.
  void ActiverAccesDirect() { FAccesVoulu = true; }
  bool AccesDirectVoulu() const { return FAccesVoulu; }
  // False when the map cannot answer (the caller searches); else ANumero is
  // the number whose prefix is ACle, 0 when none.
  bool ChercherParCle(uint64_t ACle, uint32_t& ANumero) const {
    if (!FAccesDirect) {
      if (!FAccesVoulu || FAccesEnEchec) return false;
      const_cast<TListeIndexXi*>(this)->AccesConstruire();
      if (!FAccesDirect) return false;
    }
    ANumero = FAcces.Chercher(uint32_t(ACle));
    return true;
  }

 protected:
  ~TListeIndexXi() override;

 private:
  // A block: this header, the copies of its entries kPas, 2 kPas ... (the
  // samples), then its entries.
  struct alignas(16) TBloc {
    int32_t FRefs;
    int32_t FNombre;
    int32_t FCapacite;
    TEntreeIndexXi* Echantillons() { return reinterpret_cast<TEntreeIndexXi*>(this + 1); }
    const TEntreeIndexXi* Echantillons() const { return reinterpret_cast<const TEntreeIndexXi*>(this + 1); }
    TEntreeIndexXi* Entrees() { return Echantillons() + kEchantillonsParBloc; }
    const TEntreeIndexXi* Entrees() const { return Echantillons() + kEchantillonsParBloc; }
  };
  // A change of the prefix map, undone by a rollback: the key and number
  // of the slot, put (FAjout) or taken out.
  struct TChangementAcces {
    uint32_t FCle;
    uint32_t FNumero;
    bool FAjout;
  };
  struct TNiveau {
    bool FGarde = false;
    std::vector<TBloc*> FBlocs;
    std::vector<TChangementAcces> FChangements;
    // The map was made at this level: a rollback drops it.
    bool FAccesRefait = false;
  };

  static TBloc* NouveauBloc(int32_t ACapacite);
  static void Relacher(TBloc* ABloc);
  // The block ABloc made writable (its own copy when shared) with room for
  // one more entry when ADePlace.
  TBloc* BlocModifiable(int32_t ABloc, bool ADePlace);
  // Keeps the list of blocks for the innermost level at its first write.
  void AvantEcriture();
  void Reconstruire();  // count, first entries and tree from the blocks
  void AjouterArbre(int32_t ABloc, int32_t ADelta);
  int32_t DebutBloc(int32_t ABloc) const;
  // The block holding APos (< count) and its first position; it becomes the finger.
  void Localiser(int32_t APos, int32_t& ABloc, int32_t& ADebut) const;
  void Doigt(int32_t ABloc, int32_t ADebut) const;
  // Copies the samples of a block again from position ADepuis on.
  static void Echantillonner(TBloc* ABloc, int32_t ADepuis);
  // The tree of the block sizes again from FTailles.
  void ReconstruireArbre();
  void AccesAjouter(const TEntreeIndexXi& AEntree);
  void AccesEnlever(const TEntreeIndexXi& AEntree);
  void AccesPlacer(uint32_t ACle, uint32_t ANumero);
  void AccesConstruire();
  // Drops the map (made again at the next lookup unless AEchec).
  void AccesLacher(bool AEchec);

  std::vector<TBloc*> FBlocs;
  std::vector<TEntreeIndexXi> FPremieres;  // first entry of each block
  std::vector<int32_t> FTailles;           // entries of each block
  std::vector<int32_t> FArbre;             // Fenwick tree of the block sizes, from 1
  int32_t FPasArbre = 0;                   // highest power of 2 <= block count
  int32_t FCount = 0;
  std::vector<TNiveau> FNiveaux;
  TJournalRollback* FJournal = nullptr;
  // The last block reached by position (none after any change).
  mutable int32_t FDoigtBloc = -1;
  mutable int32_t FDoigtDebut = 0;
  mutable int32_t FDoigtFin = 0;
  mutable const TEntreeIndexXi* FDoigtEntrees = nullptr;
  bool FAccesVoulu = false;
  bool FAccesDirect = false;  // the map is made
  bool FAccesEnEchec = false;
  TCorrespondanceCleXi FAcces;
};

// The pending set of a comparison index: the numbers of the articles waiting
// to be placed. Adding, removing and finding a number take constant time
// through a map from number to slot: removing leaves a free slot, dropped by
// a compaction once they outnumber the members (the order of arrival is
// kept, so numbers that came ascending need no sort). Nested levels journal
// each change and undo them in reverse on rollback.
class TEnsembleAttenteXi : public TObject {
  KVO_CLASS(TEnsembleAttenteXi, TObject)

 public:
  int32_t Count() const { return FNombre; }
  bool Contains(uint32_t ANumero) const { return ANumero < FPlaces.size() && FPlaces[ANumero] != 0; }
  // False when already there (Add) or absent (Remove).
  bool Add(uint32_t ANumero);
  bool Remove(uint32_t ANumero);
  void Clear();
  // The members, ascending.
  std::vector<uint32_t> Numeros() const;

  // Nested levels; Commit and Rollback without an open level raise EListError.
  void InitTrans() { FNiveaux.push_back(FJournal.size()); }
  void Commit();
  void Rollback();
  bool EnTransaction() const { return !FNiveaux.empty(); }

 protected:
  ~TEnsembleAttenteXi() override = default;

 private:
  struct TChangement {
    uint32_t FNumero;
    bool FAjout;
  };
  bool Ajouter(uint32_t ANumero);
  bool Oter(uint32_t ANumero);
  void Compacter();

  std::vector<uint32_t> FMembres;  // in order of arrival, 0 in a freed slot
  std::vector<uint32_t> FPlaces;   // by number: its slot + 1, 0 when absent
  int32_t FNombre = 0;
  bool FCroissant = true;  // the members lie in ascending order
  std::vector<TChangement> FJournal;
  std::vector<std::size_t> FNiveaux;  // the journal's length at each level's opening
};

// The numbers of a unique index by key, whether placed or pending: a write
// learns here in constant time whether its key is taken. Nested levels
// journal each change and undo them in reverse on rollback.
class TNumerosParCleXi : public TObject {
  KVO_CLASS(TNumerosParCleXi, TObject)

 public:
  uint32_t Chercher(uint32_t ACle) const { return FCorrespondance.Chercher(ACle); }
  // False when the key is taken already.
  bool Ajouter(uint32_t ACle, uint32_t ANumero);
  void Enlever(uint32_t ACle);
  void Clear();
  uint32_t Count() const { return FCorrespondance.Count(); }

  // Nested levels; Commit and Rollback without an open level raise EListError.
  void InitTrans() { FNiveaux.push_back(FJournal.size()); }
  void Commit();
  void Rollback();

 protected:
  ~TNumerosParCleXi() override = default;

 private:
  struct TChangement {
    uint32_t FCle;
    uint32_t FNumero;
    bool FAjout;
  };
  TCorrespondanceCleXi FCorrespondance;
  std::vector<TChangement> FJournal;
  std::vector<std::size_t> FNiveaux;  // the journal's length at each level's opening
};

template <class P>
int32_t TListeIndexXi::Partition(P&& AGauche) const {
  // Over the first entries of the blocks (few, and read by every search):
  // both possible next probes are fetched ahead.
  const int32_t nb = int32_t(FBlocs.size());
  const TEntreeIndexXi* premieres = FPremieres.data();
  int32_t lo = 0, hi = nb;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    __builtin_prefetch(premieres + (lo + mid) / 2);
    __builtin_prefetch(premieres + (mid + 1 + hi) / 2);
    if (AGauche(premieres[mid])) hi = mid;
    else lo = mid + 1;
  }
  if (lo == 0) return 0;
  // In the block, whose first entry is refused: its samples (every kPas-th
  // entry, kept in its head), then the kPas entries between two of them, whose
  // cache lines are fetched together so that their misses overlap.
  const int32_t b = lo - 1;
  const TBloc* bloc = FBlocs[std::size_t(b)];
  const TEntreeIndexXi* e = bloc->Entrees();
  const int32_t n = FTailles[std::size_t(b)];
  const TEntreeIndexXi* echantillons = bloc->Echantillons();
  // The samples' lines are fetched together: their misses overlap instead of
  // following one another along the search.
  for (int32_t i = 0; i < kEchantillonsParBloc; i += 64 / int32_t(sizeof(TEntreeIndexXi)))
    __builtin_prefetch(echantillons + i);
  __builtin_prefetch(echantillons + kEchantillonsParBloc - 1);
  int32_t sl = 0, sh = (n - 1) / kPas;  // the answer lies after sample sl, up to sample sl + 1
  while (sl < sh) {
    const int32_t mid = (sl + sh + 1) / 2;
    if (AGauche(echantillons[mid - 1])) sh = mid - 1;
    else sl = mid;
  }
  int32_t l = sl * kPas + 1, h = std::min(n, (sl + 1) * kPas);
  for (int32_t i = l; i < h; i += 64 / int32_t(sizeof(TEntreeIndexXi))) __builtin_prefetch(e + i);
  __builtin_prefetch(e + h - 1);
  while (l < h) {
    const int32_t mid = (l + h) / 2;
    if (AGauche(e[mid])) h = mid;
    else l = mid + 1;
  }
  // The block becomes the finger: the caller reads around the answer next.
  const int32_t debut = DebutBloc(b);
  Doigt(b, debut);
  return debut + l;
}

}  // namespace kvo
