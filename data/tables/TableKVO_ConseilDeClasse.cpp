#include "data/tables/TableKVO_ConseilDeClasse.h"

namespace kvo {

template class TXiClientServeur<TypeConseilDeClasse>;

using R = TypeConseilDeClasse;

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil)
    : TXiRelation_Base<R>({ATableCours, ATableSessionConseil}),
      FTableCours(ATableCours),
      FTableSessionConseil(ATableSessionConseil) {
  FIndexParSessionEtCours = Index(2);
  FIndexParCours = Index(3);
  FIndexParSessionExtrait = Index(4);
}

uint32_t TXiConseilDeClasse_Base::NumeroArticleDeCoursNumero(uint32_t ANumeroCours) {
  return NumeroParCle(FIndexParCours, Valeur(&R::NumeroCours, ANumeroCours));
}

TCardinalDynArray TXiConseilDeClasse_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCours, Valeur(&R::NumeroCours, ANumero));
}

TCardinalDynArray TXiConseilDeClasse_Base::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSessionExtrait, Valeur(&R::NumeroSession, ANumero));
}

uint32_t TXiConseilDeClasse::NumeroSessionDeConseilNumero(uint32_t ANumeroConseil) const {
  if (ANumeroConseil == 0) return 0;
  const R* conseil = Contenu(ANumeroConseil);
  return conseil ? conseil->NumeroSession : 0;
}

void TXiConseilDeClasse::InitialiserArticle(TypeConseilDeClasse& AConseilDeClasse) {
  inherited::InitialiserArticle(AConseilDeClasse);
  AConseilDeClasse.EstExtrait = true;
  AConseilDeClasse.CouleurConseil = clBtnFace;
}

}  // namespace kvo
