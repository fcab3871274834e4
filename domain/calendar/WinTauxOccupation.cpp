#include "domain/calendar/WinTauxOccupation.h"

#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinMAJRessource.h"

namespace kvo {

namespace {

struct TypeEmplacementOccupations {
  const TBaseXiKVO* Base = nullptr;
  Owned<TXiPointeurOccupationRessource> Table;
};

std::array<TypeEmplacementOccupations, cNombreBasesXiKVO>& Emplacements() {
  static std::array<TypeEmplacementOccupations, cNombreBasesXiKVO> e;
  return e;
}

}  // namespace

TXiPointeurOccupationRessource::TXiPointeurOccupationRessource() { ViderMarquesAActualiser(); }

TXiPointeurOccupationRessource::~TXiPointeurOccupationRessource() { ViderMarquesAActualiser(); }

TypePointeurOccupationRessource* TXiPointeurOccupationRessource::Trouver(TypeGenreRessource AGenre, uint32_t ANumero) {
  auto it = FArticles.find({uint8_t(AGenre), ANumero});
  return it == FArticles.end() ? nullptr : &it->second;
}

TypePointeurOccupationRessource& TXiPointeurOccupationRessource::TrouverOuCreer(TypeGenreRessource AGenre,
                                                                               uint32_t ANumero, bool& ACree) {
  auto [it, cree] = FArticles.try_emplace({uint8_t(AGenre), ANumero});
  if (cree) {
    it->second.GenreRessource = AGenre;
    it->second.NumeroRessource = ANumero;
  }
  ACree = cree;
  return it->second;
}

TXiPointeurOccupationRessource* OccupationsDeLaBase(const TBaseXiKVO* ABase) {
  const uint32_t rang = ABase->RangBase();
  if (rang >= cNombreBasesXiKVO) throw ERangeError(Format("Rang de base %u hors limites", {rang}));
  TypeEmplacementOccupations& e = Emplacements()[rang];
  if (!e.Table || e.Base != ABase) {
    e.Table.reset();
    e.Table.reset(Create<TXiPointeurOccupationRessource>());
    e.Base = ABase;
  }
  return e.Table.get();
}

void LibererOccupationsDeLaBase(const TBaseXiKVO* ABase) {
  const uint32_t rang = ABase->RangBase();
  if (rang >= cNombreBasesXiKVO) return;
  TypeEmplacementOccupations& e = Emplacements()[rang];
  e.Table.reset();
  e.Base = nullptr;
}

}  // namespace kvo
