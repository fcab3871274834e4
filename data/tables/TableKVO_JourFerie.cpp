#include "data/tables/TableKVO_JourFerie.h"

namespace kvo {

template class TXiClientServeur<TypeJourFerie>;

using J = TypeJourFerie;

TXiJourFerie_Base::TXiJourFerie_Base() { FIndexParDateDebut = Index(2); }

uint32_t TXiJourFerie_Base::NumeroArticleDeDateDebut(TDateTime ADateDebut) {
  return NumeroParCle(FIndexParDateDebut, Valeur(&J::DateDebut, ADateDebut));
}

uint32_t TXiJourFerie::GetNumeroJourFerieAyantLaDate(TDateTime LaDate) {
  for (TypeIter<J> it = FIndexParDateDebut->FromStart(); it.Suivant();) {
    const J& j = it.FArticle.Contenu();
    // by ascending start: the spans after one starting later hold nothing earlier
    if (j.DateDebut > LaDate) break;
    if (LaDate <= j.DateFin) return it.Numero();
  }
  return 0;
}

}  // namespace kvo
