#include "data/shared/TableTav_ClassePrev.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeClassePrev>;

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ATableNiveau) : FTableNiveau(ATableNiveau) {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
}

void TXiClassePrev_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroNiveau"), FTableNiveau, true);
}

uint32_t TXiClassePrev_Base::NumeroArticleDeNom(const QString& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&TypeClassePrev::Nom, ANom));
}

TCardinalDynArray TXiClassePrev_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&TypeClassePrev::NumeroNiveau, ANumero));
}

void TXiClassePrev::Assign(TXiClassePrev* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiClassePrev::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiClassePrev::InitialiserArticle(TypeClassePrev& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroNiveau = 0;
}

}  // namespace kvo
