#pragma once
// The walks of the calendar lookups: a list of article numbers visited one
// by one with the tables positioned on each, stopping as soon as the visitor
// answers true; the current articles of the tables moved are given back
// afterwards, also when the visitor raises.
//
//   ParcourirNumeros({relations, activites}, numeros, [&](uint32_t n) {
//     relations->AccederParNumero(n);
//     activites->AccederParNumero(relations->ArticleCourant().NumeroAHE);
//     return AVisiteur(n);
//   });
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/tables/XiClientServeur.h"

namespace kvo {

// Answers true to stop the walk.
using TVisiteurArticle = std::function<bool(uint32_t ANumero)>;

// Whether a visitor stopped the walk. Nil tables are passed over.
bool ParcourirNumeros(std::initializer_list<TXiCourant*> ATablesDeplacees, const TCardinalDynArray& ANumeros,
                      const TVisiteurArticle& AEtape);
// ANumeros of ATable, the table positioned on each before AVisiteur.
bool ParcourirArticles(TXiCourant* ATable, const TCardinalDynArray& ANumeros, const TVisiteurArticle& AVisiteur);

}  // namespace kvo
