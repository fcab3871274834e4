#include "core/containers/Type_Collections_GenreRessource.h"

namespace kvo {

template class TStockagePartage<TypeGenreRessourceEtNumero>;
template class TEMPLATE_LISTE<TypeGenreRessourceEtNumero>;
template class TEMPLATE_ENSEMBLE<TypeGenreRessourceEtNumero>;

}  // namespace kvo
