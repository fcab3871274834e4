#include "data/tables/TableKVO_Modalite.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeModalite>;

TXiModalite_Base::TXiModalite_Base(TXiModaliteVUV* ATableModaliteVUV) : FTableModaliteVUV(ATableModaliteVUV) {
  FIndexParCode = CreerIndex(true, {"Code"}, 2);
  FIndexParModaliteVUV = CreerIndex(false, {"NumeroModaliteVUV"}, 3);
}

void TXiModalite_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroModaliteVUV"), FTableModaliteVUV, true);
}

uint32_t TXiModalite_Base::NumeroArticleDeCode(const Type_ChaineCourte2& ACode) {
  return NumeroParCle(FIndexParCode, Valeur(&TypeModalite::Code, ACode));
}

TCardinalDynArray TXiModalite_Base::NumerosArticlesDeModaliteVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParModaliteVUV, Valeur(&TypeModalite::NumeroModaliteVUV, ANumero));
}

void TXiModalite::Assign(TXiModalite* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
  FNumeroCG = NumeroCopie(numeros, ASource->FNumeroCG);
}

void TXiModalite::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
  FNumeroCG = 0;
}

void TXiModalite::InitialiserArticle(TypeModalite& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroModaliteVUV = 0;
}

}  // namespace kvo
