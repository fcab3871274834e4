#include "data/shared/TableTav_RegimeEleve.h"

#include "core/objects/Traduction.h"

namespace kvo {

template class TXiClientServeur<TypeRegimeEleve>;

const std::array<TypeRegimeEleveIntegre, 3> cRegimesEleveIntegres = {{
    {"QrnRegimeEleveDemiPensionnaire", TypeRepasEleve{TypeGenreRepasEleve::RepasMidi}, false},
    {"QrnRegimeEleveExterne", TypeRepasEleve{}, false},
    {"QrnRegimeEleveInterne", TypeRepasEleve{TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir}, true},
}};

TypeRegimeEleve ArticleRegimeEleveIntegre(TXiRegimeEleve* ATable, const TypeRegimeEleveIntegre& AModele) {
  TypeRegimeEleve r = ATable->NouvelArticle();
  r.LibelleLong = TraduireCle(QString::fromLatin1(AModele.CleLibelleLong));
  r.GenreRegime = AModele.GenreRegime;
  r.Internat = AModele.Internat;
  return r;
}

}  // namespace kvo
