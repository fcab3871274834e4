#include "data/tables/TableKVO_LibelleCours.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeLibelleCours>;

TXiLibelleCours_Base::TXiLibelleCours_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }

uint32_t TXiLibelleCours_Base::NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&TypeLibelleCours::Libelle, ALibelle));
}

void TXiLibelleCours::Assign(TXiLibelleCours* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  for (uint32_t n : ASource->ArticlesPreExistants()) AjouterPreExistants(NumeroCopie(numeros, n));
}

}  // namespace kvo
