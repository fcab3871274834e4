#include "data/tables/TableKVO_PresidentConseil.h"

namespace kvo {

template class TXiClientServeur<TypePresidentConseil>;

using R = TypePresidentConseil;

TXiPresidentConseil_Base::TXiPresidentConseil_Base(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees)
    : TXiRelation_Base<R>({ATableCivilite, ATableCoordonnees}),
      FTableCivilite(ATableCivilite),
      FTableCoordonnees(ATableCoordonnees) {
  FIndexParNomEtPrenom = Index(2);
}

uint32_t TXiPresidentConseil_Base::NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom) {
  return NumeroParCle(FIndexParNomEtPrenom, Valeur(&R::Nom, ANom), Valeur(&R::Prenom, APrenom));
}

TCardinalDynArray TXiPresidentConseil_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCivilite, ANumero));
}

TCardinalDynArray TXiPresidentConseil_Base::NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCoordonnees, ANumero));
}

void TXiPresidentConseil::InitialiserArticle(TypePresidentConseil& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroCivilite = 0;
  AArticle.NumeroCoordonnees = 0;
}

}  // namespace kvo
