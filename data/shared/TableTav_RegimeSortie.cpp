#include "data/shared/TableTav_RegimeSortie.h"

namespace kvo {

template class TXiClientServeur<TypeRegimeSortie>;

uint32_t TXiRegimeSortie_Base::NumeroArticleDeCode(const Type_ChaineCourte3& ACode) {
  return NumeroParCle(FIndexParCode, Valeur(&TypeRegimeSortie::Code, ACode));
}

void TXiRegimeSortie::SetNumeroArticleVide(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives it back.
  ConcretiserTransaction();
  FNumeroArticleVide = ANumero;
}

void TXiRegimeSortie::Assign(TXiRegimeSortie* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiRegimeSortie::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiRegimeSortie::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable = {FNumeroArticleVide};
}

void TXiRegimeSortie::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FNumeroArticleVide = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
}

}  // namespace kvo
