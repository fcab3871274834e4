#pragma once
// The occupancy records of the resources of an open base: hours per week
// over the displayed weeks, and for classes and parts the places of placed
// courses week by week. Kept in memory only, one table per base rank,
// created when first needed; creating or freeing a table empties the stale
// marks (WinMAJRessource), so every total is recomputed.
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Duree.h"
#include "core/rtl/Object.h"

namespace kvo {

class TBaseXiKVO;

struct TypePointeurOccupationRessource {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  TypeDuree Occupation;                  // hours per week over the displayed weeks
  std::array<uint32_t, 52> DureePlacee{};  // weeks 1 to 52: places of placed courses
};

class TXiPointeurOccupationRessource : public TObject {
  KVO_CLASS(TXiPointeurOccupationRessource, TObject)

 public:
  TXiPointeurOccupationRessource();
  // Nil when the resource has no record.
  TypePointeurOccupationRessource* Trouver(TypeGenreRessource AGenre, uint32_t ANumero);
  // ACree tells whether the record was missing (it is then empty).
  TypePointeurOccupationRessource& TrouverOuCreer(TypeGenreRessource AGenre, uint32_t ANumero, bool& ACree);
  size_t NombreArticles() const { return FArticles.size(); }

 protected:
  ~TXiPointeurOccupationRessource() override;

 private:
  // Unique key: kind, then number, both ascending.
  std::map<std::pair<uint8_t, uint32_t>, TypePointeurOccupationRessource> FArticles;
};

// The table of the base's rank, made (emptying the stale marks) when missing
// or when it belonged to another database object of that rank.
TXiPointeurOccupationRessource* OccupationsDeLaBase(const TBaseXiKVO* ABase);
// Frees the table of the base's rank (emptying the stale marks).
void LibererOccupationsDeLaBase(const TBaseXiKVO* ABase);

}  // namespace kvo
