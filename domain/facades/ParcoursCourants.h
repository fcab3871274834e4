#pragma once
// The walks of the procedural routines over given articles of a table: each
// article made current in turn, the articles it names made current in their
// tables, then the caller's callback, until it answers true. The current
// articles of every table touched are saved first and restored on every
// path, a callback that raises included.
#include <functional>
#include <initializer_list>

#include "core/rtl/Finally.h"
#include "core/tables/IndexXi.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

// AAccederLies (optional) makes current the articles the current one names,
// in the tables of ALiees. Answers the callback's last answer, false when it
// never ran.
inline bool ParcourirArticlesCourants(TXiCourant* ATable, const TCardinalDynArray& ANumeros,
                                      std::initializer_list<TXiCourant*> ALiees,
                                      const std::function<void()>& AAccederLies, void* AData,
                                      const TypeProcedureParcoursObject& ACallback) {
  ATable->SauverCourant();
  for (TXiCourant* t : ALiees) t->SauverCourant();
  auto fin = Finally([&] {
    for (auto t = std::rbegin(ALiees); t != std::rend(ALiees); ++t) (*t)->RestaurerCourant();
    ATable->RestaurerCourant();
  });
  bool resultat = false;
  for (uint32_t n : ANumeros) {
    if (!ATable->AccederParNumero(n)) continue;
    if (AAccederLies) AAccederLies();
    resultat = ACallback(AData);
    if (resultat) break;
  }
  return resultat;
}

}  // namespace kvo
