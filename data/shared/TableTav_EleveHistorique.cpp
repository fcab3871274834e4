#include "data/shared/TableTav_EleveHistorique.h"

namespace kvo {

template class TXiClientServeur<TypeEleveHistorique>;

using R = TypeEleveHistorique;

uint32_t TXiEleveHistorique_Base::NumeroArticleDeNomPrenomEtdateDeNaissance(const QString& ANom,
                                                                            const QString& APrenom,
                                                                            TDateTime ADateDeNaissance) {
  return NumeroParCle(FIndexParNomPrenomEtdateDeNaissance, Valeur(&R::Nom, ANom), Valeur(&R::Prenom, APrenom),
                      Valeur(&R::DateDeNaissance, ADateDeNaissance));
}

}  // namespace kvo
