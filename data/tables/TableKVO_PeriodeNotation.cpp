#include "data/tables/TableKVO_PeriodeNotation.h"

namespace kvo {

template class TXiClientServeur<TypePeriodeNotation>;

using R = TypePeriodeNotation;

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base() { FIndexParLibelle = Index(2); }

uint32_t TXiPeriodeNotation_Base::NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&R::Libelle, ALibelle));
}

void TXiPeriodeNotation::AjouterPeriodeStd(uint32_t ANumero) {
  ConcretiserTransaction();
  FPeriodesNotationStd.Add(ANumero);
}

void TXiPeriodeNotation::AffecterPeriodeControleContinu(uint32_t ANumero) {
  ConcretiserTransaction();
  FPeriodesNotationStd.Add(ANumero);
  FNumeroPeriodeControleContinu = ANumero;
}

void TXiPeriodeNotation::Assign(TXiPeriodeNotation* ASource) {
  const std::vector<uint32_t> numeros = CopierArticles(*this, *ASource);
  for (uint32_t n : ASource->FPeriodesNotationStd)
    if (const uint32_t copie = NumeroCopie(numeros, n)) FPeriodesNotationStd.Add(copie);
  FNumeroPeriodeControleContinu = NumeroCopie(numeros, ASource->FNumeroPeriodeControleContinu);
}

void TXiPeriodeNotation::Vider() {
  inherited::Vider();
  FNumeroPeriodeControleContinu = 0;
  FPeriodesNotationStd.Clear();
}

// The image: the continuous-assessment period, then the built-in ones.
void TXiPeriodeNotation::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable.assign(1, FNumeroPeriodeControleContinu);
  for (uint32_t n : FPeriodesNotationStd) AImage.FEtatTable.push_back(n);
}

void TXiPeriodeNotation::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FPeriodesNotationStd.Clear();
  FNumeroPeriodeControleContinu = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable[0];
  for (std::size_t i = 1; i < AImage.FEtatTable.size(); ++i) FPeriodesNotationStd.Add(AImage.FEtatTable[i]);
}

}  // namespace kvo
