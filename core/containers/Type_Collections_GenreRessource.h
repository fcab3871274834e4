#pragma once
// Lists and sets of (resource kind, article number) pairs, ordered by kind and
// then by number, both unsigned.
#include "core/containers/TemplateEnsemble.h"
#include "core/containers/TemplateListe.h"
#include "core/containers/TypeGenreRessource.h"

namespace kvo {

extern template class TStockagePartage<TypeGenreRessourceEtNumero>;
extern template class TEMPLATE_LISTE<TypeGenreRessourceEtNumero>;
extern template class TEMPLATE_ENSEMBLE<TypeGenreRessourceEtNumero>;
using ListeGenreRessource = TEMPLATE_LISTE<TypeGenreRessourceEtNumero>;
using EnsembleGenreRessource = TEMPLATE_ENSEMBLE<TypeGenreRessourceEtNumero>;

}  // namespace kvo
