#pragma once
// The placed list of a comparison index: the article numbers in index order,
// each with a key prefix taken from the article's first key field, so that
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
//   l->Insert(0, {cle, numero, kPrefixeValide});
//   int32_t p = l->Partition([&](const TEntreeIndexXi& E) { return E.FCle >= cle; });
#include <cstdint>
#include <span>
#include <vector>

#include "core/containers/CollectionTransactionnelle.h"
#include "core/rtl/Object.h"

namespace kvo {

// The prefix decides between two entries whose prefixes differ when both
// carry kPrefixeValide; two equal prefixes that both carry kPrefixeExact
// mean an equal first key field.
inline constexpr uint32_t kPrefixeValide = 1;
inline constexpr uint32_t kPrefixeExact = 2;

struct TEntreeIndexXi {
  uint64_t FCle;
  uint32_t FNumero;
  uint32_t FDrapeaux;
  bool operator==(const TEntreeIndexXi&) const = default;
};

class TListeIndexXi : public TObject {
  KVO_CLASS(TListeIndexXi, TObject)

 public:
  static constexpr int32_t kTailleMaxBloc = 512;

  int32_t Count() const { return FCount; }
  // Positions from 0; others raise ERangeError.
  const TEntreeIndexXi& Entree(int32_t APos) const;
  uint32_t GetItem(int32_t APos) const {
    if (FDoigtBloc >= 0 && APos >= FDoigtDebut && APos < FDoigtFin) return FDoigtEntrees[APos - FDoigtDebut].FNumero;
    return Entree(APos).FNumero;
  }
  // The number at APos when it lies in the block last reached (0 otherwise):
  // a look ahead that leaves the walk where it is.
  uint32_t NumeroProche(int32_t APos) const {
    return FDoigtBloc >= 0 && APos >= FDoigtDebut && APos < FDoigtFin ? FDoigtEntrees[APos - FDoigtDebut].FNumero : 0;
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

 protected:
  ~TListeIndexXi() override;

 private:
  // A block: this header, then its entries.
  struct alignas(16) TBloc {
    int32_t FRefs;
    int32_t FNombre;
    int32_t FCapacite;
    TEntreeIndexXi* Entrees() { return reinterpret_cast<TEntreeIndexXi*>(this + 1); }
    const TEntreeIndexXi* Entrees() const { return reinterpret_cast<const TEntreeIndexXi*>(this + 1); }
  };
  struct TNiveau {
    bool FGarde = false;
    std::vector<TBloc*> FBlocs;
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

  std::vector<TBloc*> FBlocs;
  std::vector<TEntreeIndexXi> FPremieres;  // first entry of each block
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
};

template <class P>
int32_t TListeIndexXi::Partition(P&& AGauche) const {
  // Both possible next probes are fetched ahead, so that the misses of a
  // search overlap instead of following one another.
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
  const int32_t b = lo - 1;
  const TBloc* bloc = FBlocs[std::size_t(b)];
  const TEntreeIndexXi* e = bloc->Entrees();
  int32_t l = 1, h = bloc->FNombre;
  while (l < h) {
    const int32_t mid = (l + h) / 2;
    __builtin_prefetch(e + (l + mid) / 2);
    __builtin_prefetch(e + (mid + 1 + h) / 2);
    if (AGauche(e[mid])) h = mid;
    else l = mid + 1;
  }
  return DebutBloc(b) + l;
}

}  // namespace kvo
