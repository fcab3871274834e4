#include "data/shared/TableTav_FonctionEntreprise.h"

namespace kvo {

uint32_t TXiFonctionEntreprise_Base::NumeroArticleDeNom(const QString& ANom) {
  TypeFonctionEntreprise m{};
  m.Nom = ANom;
  return FIndexParNom->TrouverNumero(m);
}

}  // namespace kvo
