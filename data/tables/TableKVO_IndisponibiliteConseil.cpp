#include "data/tables/TableKVO_IndisponibiliteConseil.h"

namespace kvo {

template class TXiClientServeur<TypeIndisponibiliteConseil>;

using R = TypeIndisponibiliteConseil;

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* ATableConseilDeClasse)
    : TXiRelation_Base<R>({ATableConseilDeClasse}), FTableConseilDeClasse(ATableConseilDeClasse) {
  FIndexParConseilEtPlaceFin = Index(2);
}

TCardinalDynArray TXiIndisponibiliteConseil_Base::NumerosArticlesDeConseilNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParConseilEtPlaceFin, Valeur(&R::NumeroConseil, ANumero));
}

TCardinalDynArray TXiIndisponibiliteConseil::NumerosArticlesDeSessionConseilNumero(uint32_t ANumeroSession) {
  TCardinalDynArray r;
  for (uint32_t n : *this) {
    const uint32_t conseil = Contenu(n)->NumeroConseil;
    const uint32_t session = FTableConseilDeClasse ? FTableConseilDeClasse->NumeroSessionDeConseilNumero(conseil) : 0;
    if (session == ANumeroSession) r.push_back(n);
  }
  return r;
}

bool TXiIndisponibiliteConseil::ConseilNumeroAUneIndisponibiliteALaPlace(uint32_t ANumeroConseil, uint32_t APlace) {
  // The ranges ending before APlace cannot hold it: the walk starts at the
  // first range ending at APlace or later.
  R masque{};
  masque.NumeroConseil = ANumeroConseil;
  masque.PlaceFin = APlace;
  for (TypeIter<R> it = FIndexParConseilEtPlaceFin->InitSearch(masque, 2); it.Suivant();) {
    const R& indispo = it.FArticle.Contenu();
    if (indispo.NumeroConseil != ANumeroConseil) break;
    if (indispo.PlaceDebut <= APlace && APlace <= indispo.PlaceFin) return true;
  }
  return false;
}

}  // namespace kvo
