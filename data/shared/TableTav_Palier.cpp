#include "data/shared/TableTav_Palier.h"

namespace kvo {

template class TXiClientServeur<TypePalier>;

using R = TypePalier;

TXiPalier_Base::TXiPalier_Base() {
  FIndexParLibelle = Index(2);
  FIndexParCode = Index(3);
  FIndexParOrdre = Index(4);
}

uint32_t TXiPalier_Base::NumeroArticleDeLibelle(const QString& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&R::Libelle, ALibelle));
}

uint32_t TXiPalier_Base::NumeroArticleDeCode(const QString& ACode) {
  return NumeroParCle(FIndexParCode, Valeur(&R::Code, ACode));
}

QString TXiPalier::LibellePalierCollege() { return TexteTraduisible("TableTav_Palier_PalierCollege", "Palier Collège"); }

QString TXiPalier::LibellePalierLycee() { return TexteTraduisible("TableTav_Palier_PalierLycee", "Palier Lycée"); }

uint32_t TXiPalier::GetNumeroPalierCollege() { return NumeroArticleDeLibelle(LibellePalierCollege()); }

uint32_t TXiPalier::GetNumeroPalierLycee() { return NumeroArticleDeLibelle(LibellePalierLycee()); }

bool TXiPalier::EstDeNiveauCollege(uint32_t ANumero) {
  return ANumero != 0 && Existe(ANumero) && ANumero == GetNumeroPalierCollege();
}

bool TXiPalier::EstDeNiveauLycee(uint32_t ANumero) {
  return ANumero != 0 && Existe(ANumero) && ANumero == GetNumeroPalierLycee();
}

TCardinalDynArray TXiPalier::NumerosArticlesTriesParOrdre() { return FIndexParOrdre->NumerosArticles(); }

}  // namespace kvo
