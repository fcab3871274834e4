#include "data/shared/TableTav_ClasseHistorique.h"

namespace kvo {

template class TXiClientServeur<TypeClasseHistorique>;

using R = TypeClasseHistorique;

uint32_t TXiClasseHistorique_Base::NumeroArticleDeNom(const QString& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&R::Nom, ANom));
}

uint32_t TXiClasseHistorique::TrouverNumeroDeNom(const QString& ANom, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNom(ANom);
  R m{};
  m.Nom = CleAscii7(ANom);
  return TrouverPremierSansCasseNiAccents(FIndexParNom, m, ANom, [](const R& A) -> const QString& { return A.Nom; });
}

}  // namespace kvo
