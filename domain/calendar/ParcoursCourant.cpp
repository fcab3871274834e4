#include "domain/calendar/ParcoursCourant.h"

#include <vector>

#include "core/rtl/Finally.h"

namespace kvo {

bool ParcourirNumeros(std::initializer_list<TXiCourant*> ATablesDeplacees, const TCardinalDynArray& ANumeros,
                      const TVisiteurArticle& AEtape) {
  std::vector<TXiCourant*> tables;
  for (TXiCourant* t : ATablesDeplacees)
    if (t) tables.push_back(t);
  for (TXiCourant* t : tables) t->SauverCourant();
  auto fin = Finally([&] {
    for (auto it = tables.rbegin(); it != tables.rend(); ++it) (*it)->RestaurerCourant();
  });
  for (uint32_t n : ANumeros)
    if (AEtape(n)) return true;
  return false;
}

bool ParcourirArticles(TXiCourant* ATable, const TCardinalDynArray& ANumeros, const TVisiteurArticle& AVisiteur) {
  if (!ATable) return false;
  return ParcourirNumeros({ATable}, ANumeros, [&](uint32_t n) { return ATable->AccederParNumero(n) && AVisiteur(n); });
}

}  // namespace kvo
