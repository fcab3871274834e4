#pragma once
// TypeTableauIndices: the light array of article numbers that sits inside
// article records, frames and inner loops. 12 bytes: the count and the block
// pointer, the capacity being kept in the word just before the values, so a
// record of five arrays stays small. Positions are 1-based; the capacity
// moves in steps of 5; most callers keep the values ascending without
// repeats, which makes the array a small sorted set.
//
//   TypeTableauIndices t;                       // empty, no block
//   AjouterIndiceTrieUnique(7, t);  AjouterIndiceTrieUnique(3, t);   // [3, 7]
//   uint32_t pos;  ChercherIndiceTrie(7, t, pos);                    // true, pos == 2
//   ElementTableauIndices(t, 3);                // ERangeError: positions are checked
//   TypeTableauIndices copie = t;               // an independent block
//
// The record owns its block: copies are deep, moves hand it over, the
// destructor frees it, and every routine that replaces the content frees
// the old block first.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/containers/ListeCardinal.h"
#include "core/containers/TypeGenreRessource.h"
#include "core/objects/ChaineCourte.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Object.h"
#include "data/tables/Type_ListesRessources.h"

namespace kvo {

class TArrayOfCardinal;
class TArrayOfNumero;

using TypePtrTableauCardinaux = uint32_t*;

// The largest position (and capacity) an array accepts: beyond it a routine
// raises ERangeError before allocating anything.
inline constexpr uint32_t cPositionMaxTableauIndices = 1u << 24;
// Capacity moves by this many slots.
inline constexpr uint32_t cPasTableauIndices = 5;

struct TypeTableauIndices {
  uint32_t NombreElements = 0;

  TypeTableauIndices() = default;
  TypeTableauIndices(const TypeTableauIndices& ASource);
  TypeTableauIndices(TypeTableauIndices&& ASource) noexcept : NombreElements(ASource.NombreElements) {
    SetTable(ASource.Table());
    ASource.NombreElements = 0;
    ASource.SetTable(nullptr);
  }
  TypeTableauIndices& operator=(const TypeTableauIndices& ASource);
  TypeTableauIndices& operator=(TypeTableauIndices&& ASource) noexcept;
  ~TypeTableauIndices();

  // The values, positions 1..count at Table()[0..count - 1]; nil without a
  // block. The pointer is kept as bytes so the record needs no more than
  // 4-byte alignment and stays 12 bytes.
  TypePtrTableauCardinaux Table() const {
    TypePtrTableauCardinaux p;
    std::memcpy(&p, FTable, sizeof p);
    return p;
  }
  void SetTable(TypePtrTableauCardinaux ATable) { std::memcpy(FTable, &ATable, sizeof ATable); }
  // Slots of the block (0 without one).
  uint32_t NombreMaxElements() const {
    const uint32_t* t = Table();
    return t ? t[-1] : 0;
  }
  // The values in use, without a check (inner loops).
  const uint32_t* begin() const { return Table(); }
  const uint32_t* end() const {
    const uint32_t* t = Table();
    return t ? t + NombreElements : nullptr;
  }
  std::vector<uint32_t> Items() const { return {begin(), end()}; }

 private:
  unsigned char FTable[sizeof(TypePtrTableauCardinaux)] = {};
};
static_assert(sizeof(TypeTableauIndices) == 12 && alignof(TypeTableauIndices) == 4);
using TypePtrTableauIndices = TypeTableauIndices*;

// --- one array

// Capacity 5, count 0, a zeroed block; the old block is freed.
void InitialiserTableauIndices(TypeTableauIndices& ATableau);
// Frees the block: capacity, count and pointer 0.
void LibererTableauIndices(TypeTableauIndices& ATableau);
void ReinitialiserTableauIndices(TypeTableauIndices& ATableau);
// Position of an element equal to AValeur, else of the first greater one,
// else count + 1 (bisection; with duplicates, one of the equal ones).
uint32_t PositionTrieeIndice(uint32_t AValeur, const TypeTableauIndices& ATableau);
// Sorted search: true when present; APosition its position, else where it
// would go (1 on an empty array).
bool ChercherIndiceTrie(uint32_t AValeur, const TypeTableauIndices& ATableau, uint32_t& APosition);
// Linear search from position 1; APosition untouched when absent.
bool ChercherIndice(uint32_t AValeur, const TypeTableauIndices& ATableau, uint32_t& APosition);
bool TableauIndicesContient(const TypeTableauIndices& ATableau, uint32_t AValeur);
// Inserts at the sorted position unless present; true when inserted.
bool AjouterIndiceTrieUnique(uint32_t AValeur, TypeTableauIndices& ATableau);
bool AjouterIndiceTrieUniqueDans(TypeTableauIndices& ATableau, uint32_t AValeur);
// Inserts at the sorted position even when present; always true.
bool AjouterIndiceTrie(uint32_t AValeur, TypeTableauIndices& ATableau);
bool AjouterIndiceEnFin(uint32_t AValeur, TypeTableauIndices& ATableau);
// Position 0: false, nothing done. Beyond count + 1 the gap reads 0.
// ERangeError beyond cPositionMaxTableauIndices (nothing allocated).
bool InsererIndiceAPosition(uint32_t AValeur, uint32_t APosition, TypeTableauIndices& ATableau);
// Positions 1..count; any other raises ERangeError.
void SupprimerIndiceAPosition(uint32_t APosition, TypeTableauIndices& ATableau);
bool SupprimerIndiceTrie(uint32_t AValeur, TypeTableauIndices& ATableau);
bool SupprimerIndice(uint32_t AValeur, TypeTableauIndices& ATableau);
// Positions 1..count; any other raises ERangeError.
uint32_t ElementTableauIndices(const TypeTableauIndices& ATableau, uint32_t APosition);
void TrierTableauIndices(TypeTableauIndices& ATableau);

// --- two arrays (source first)

// Same capacity, count and slots; the destination's old block is freed.
void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
// Sorted union, linear; a destination without block becomes a copy.
void FusionnerTableauxIndicesTries(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
void ConcatenerTableauxIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
// Removes every source value from the sorted destination.
void EnleverTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination);
// Keeps in ATableau1 the values also in ATableau2; true when some are left.
bool IntersecterTableauxIndices(TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2);
// -1 / 1 by count, then by the first differing value; 0 when equal.
int32_t ComparaisonTableauxIndices(const TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2);
int32_t ComparerTableauxIndices(const TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2, void* AIgnore);

// --- conversions

void TableauIndicesEnDynArray(const TypeTableauIndices& ATableau, std::vector<uint32_t>& AValeurs);
void TableauIndicesDepuisDynArray(const std::vector<uint32_t>& AValeurs, TypeTableauIndices& ATableau);
// Capacity (n div 5 + 1) x 5, zeroed, count n.
void TableauIndicesDepuisTableau(const uint32_t* AValeurs, uint32_t ANombre, TypeTableauIndices& ATableau);
void TableauIndicesDepuisTableau(std::initializer_list<uint32_t> AValeurs, TypeTableauIndices& ATableau);
// New arrays (size 0, growth 100); the caller owns them.
TArrayOfCardinal* TableauIndicesEnArrayOfCardinal(const TypeTableauIndices& ATableau);
TArrayOfNumero* TableauIndicesEnArrayOfNumero(const TypeTableauIndices& ATableau);
void RemplirArrayOfNumero(const TypeTableauIndices& ATableau, TArrayOfNumero* AArray);
void TableauIndicesDepuisArrayOfNumero(const TArrayOfNumero* AArray, TypeTableauIndices& ATableau);
void TableauIndicesEnListe(const TypeTableauIndices& ATableau, ListeCardinal& AListe);

// --- iteration: MoveNext before the first GetCurrent. The iterator keeps the
// count and block of its creation: the array must not change meanwhile.

class TIterateurIndices : public TObject {
  KVO_CLASS(TIterateurIndices, TObject)

 public:
  explicit TIterateurIndices(const TypeTableauIndices& ATableau, bool AForward = true);
  bool MoveNext();
  uint32_t GetCurrent() const { return FTable[I - 1]; }
  TIterateurIndices* GetEnumerator() { return this; }
  // A range loop over what is left: for (uint32_t v : *iterateur).
  struct TPas {
    TIterateurIndices* FIterateur;
    bool FFin;
    uint32_t operator*() const { return FIterateur->GetCurrent(); }
    TPas& operator++() {
      FFin = !FIterateur->MoveNext();
      return *this;
    }
    bool operator!=(const TPas& AAutre) const { return FFin != AAutre.FFin; }
  };
  TPas begin() { return {this, !MoveNext()}; }
  TPas end() { return {this, true}; }

 protected:
  ~TIterateurIndices() override = default;

 private:
  bool FForward;
  uint32_t I;
  uint32_t FNbElts;
  const uint32_t* FTable;
};
TIterateurIndices* CreerIterateurIndices(const TypeTableauIndices& ATableau);
TIterateurIndices* CreerIterateurIndicesInverse(const TypeTableauIndices& ATableau);

// --- one array per resource kind

using TypeTableauDeRessources = TEnumArray<TypeGenreRessource, TypeTableauIndices>;
using TypePtrTableauDeRessources = TypeTableauDeRessources*;

void InitialiserTableauDeRessources(TypeTableauDeRessources& ATableau);
void ReinitialiserTableauDeRessources(TypeTableauDeRessources& ATableau);
void LibererTableauDeRessources(TypeTableauDeRessources& ATableau);
void CopierTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination);
void FusionnerTableauxDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination);
void EnleverTableauxDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination);
int32_t ComparaisonTableauxDeRessources(const TypeTableauDeRessources& ATableau1, const TypeTableauDeRessources& ATableau2);
int32_t ComparerTableauxDeRessources(const TypeTableauDeRessources& ATableau1, const TypeTableauDeRessources& ATableau2,
                                     void* AIgnore);
// Empties the five sets and loads each from the (sorted) array of its kind;
// an unsorted array raises the set's ERangeError.
void TableauDeRessourcesEnEnsembles(const TypeTableauDeRessources& ATableau, TypeEnsemblesRessources& AEnsembles);

// --- what a course states about its resources

KVO_ENUM(TypeGenreRecherchePrecision, uint8_t, RP_Professeur, RP_Groupe, RP_Classe, RP_Salle, RP_Matiere,
         RP_Ponderation, RP_Alternance, RP_Site, RP_LibelleCours)
// One array for each of RP_Matiere .. RP_LibelleCours; another kind raises
// ERangeError.
struct TypeTableauAutresPrecisions {
  std::array<TypeTableauIndices, 5> Elements;
  TypeTableauIndices& operator[](TypeGenreRecherchePrecision AGenre) { return Elements[Rang(AGenre)]; }
  const TypeTableauIndices& operator[](TypeGenreRecherchePrecision AGenre) const { return Elements[Rang(AGenre)]; }
  static std::size_t Rang(TypeGenreRecherchePrecision AGenre);
};

struct TypePrecisionsDuCours {
  TypeTableauDeRessources RessourcesPrecisees;
  TypeTableauAutresPrecisions AutresPrecisions;
  TypeChaineCourte16 NomDuGroupe;
  bool SiPrecision = false;
};
void LibererPrecisionsDuCours(TypePrecisionsDuCours& APrecisions);

}  // namespace kvo
