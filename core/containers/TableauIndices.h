#pragma once
// TTableauIndices: a light serialisable array of Cardinal indices (article
// numbers, positions) addressed by 1-based positions. Most operations keep it
// ascending (unsigned order); the capacity only ever changes by whole pages,
// so a long run of additions or removals reallocates rarely.
//
//   Owned<TTableauIndices> t(Create<TTableauIndices>(16));
//   t->AjouterUnIndice(7);  t->AjouterUnIndice(3);      // [3, 7]
//   uint32_t pos;  t->TrouverIndice(7, pos);            // pos == 2
//   t->IndiceDeRang(3);                                 // ERangeError: positions are checked
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/objects/ObjetSerialisable.h"
#include "core/rtl/Method.h"

namespace kvo {

class TTableauIndices;
// Called for each value by Parcourir; true stops the walk.
using TypeMethodeParcoursIndice = TMethod<bool(TTableauIndices* ASender, uint32_t AIndice, TObject* AParametre)>;

class TTableauIndices : public TObjetSerialisable {
  KVO_CLASS_SERIALISABLE(TTableauIndices, TObjetSerialisable)

 public:
  static constexpr int32_t cTaillePageParDefaut = 16;

  // Empty; a page of 0 or less becomes the default page.
  explicit TTableauIndices(int32_t ATaillePage = cTaillePageParDefaut, bool ADetacher = false);
  // Page 16, then a copy of ATableauSrc when given.
  explicit TTableauIndices(const TTableauIndices* ATableauSrc);
  // The serialisation framework's constructor: page 16.
  static TObject* CreerVirtuel(bool ADetacher) { return Create<TTableauIndices>(cTaillePageParDefaut, ADetacher); }

  // The count (Integer), then each value (Cardinal); nothing inherited.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // A count beyond the bytes left in the stream raises EReadError before
  // anything is allocated.
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  int32_t NombreElements() const { return FNombreElements; }
  int32_t NombreMaxElements() const { return FNombreMaxElements; }
  int32_t TaillePage() const { return FTaillePage; }

  // Frees the block: capacity and count 0.
  void Vider();

  // The value at a position 1..count; any other raises ERangeError.
  uint32_t IndiceDeRang(int32_t ARang) const;
  // The position of AIndice, else of the first greater value, else count + 1.
  int32_t RangIndice(uint32_t AIndice) const;
  bool TrouverIndice(uint32_t AIndice, int32_t& APositionTrouvee) const;
  bool TrouverIndice(uint32_t AIndice) const;
  bool TrouverIndiceNonTrie(uint32_t AIndice, int32_t& APositionTrouvee) const;

  // Sorted insertion when absent; true when added.
  bool AjouterUnIndice(uint32_t AIndice);
  void AjouterUnIndiceAvecDoublon(uint32_t AIndice);
  void AjouterUnIndiceNonTrie(uint32_t AIndice);
  // Position 0 does nothing (false); beyond the count the gap is filled with 0.
  bool AjouterEnIemePosition(uint32_t AIndice, int32_t APosition);
  void AjouterIndices(std::initializer_list<uint32_t> AIndices);
  void AjouterIndices(const std::vector<uint32_t>& AIndices);

  // Positions 1..count; any other raises ERangeError.
  void SupprimerIemeElement(int32_t APosition);
  bool SupprimerUnIndice(uint32_t AIndice);
  bool SupprimerUnIndiceNonTrie(uint32_t AIndice);
  // Keeps the first occurrence of each value, in order.
  virtual void SupprimerDoublons();

  // Capacity, count and values; the page stays this array's own.
  void Assign(const TTableauIndices* ASrc);
  // Merges the ascending ASrc into this ascending array (no duplicates added).
  void Add(const TTableauIndices* ASrc);
  void Sub(const TTableauIndices* ASrc);
  void AddNonTries(const TTableauIndices* ASrc);
  // Adds position by position (wrapping); unequal counts change nothing.
  void Sommer(const TTableauIndices* ASrc);

  // Calls ATraitement for positions 1, 2 ... until it answers true; ARetour
  // is the last position visited (0 when empty).
  bool Parcourir(TypeMethodeParcoursIndice ATraitement, TObject* AParametre, int32_t& ARetour);

  void TrierRapidement();
  void TrierABulle();

  // Both arrays ascending.
  bool EstInclusDans(const TTableauIndices* ASrc) const;
  bool AUnIndiceEnCommun(const TTableauIndices* ASrc) const;
  // A new array (page of ASrc) of the common values; the caller owns it.
  TTableauIndices* Intersection(const TTableauIndices* ASrc) const;

  std::vector<uint32_t> Items() const { return {FTable.begin(), FTable.begin() + FNombreElements}; }

 protected:
  ~TTableauIndices() override = default;

 private:
  // Capacity := whole pages holding at least ANombre values (freed at 0).
  void AjusterCapacite(int32_t ANombre);
  void AgrandirSiPlein() {
    if (FNombreElements >= FNombreMaxElements) AjusterCapacite(FNombreMaxElements + 1);
  }
  void InsererA(int32_t AIndex0, uint32_t AIndice);
  void VerifierRang(int32_t ARang) const;
  void TriRapide(int32_t ALo, int32_t AHi);

  int32_t FNombreMaxElements = 0;
  int32_t FNombreElements = 0;
  int32_t FTaillePage;
  // size() is the capacity; slots beyond the count hold 0.
  std::vector<uint32_t> FTable;
};

}  // namespace kvo
