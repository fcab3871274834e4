#include "data/shared/TableTav_Salle.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeSalle>;

TXiSalle_Base::TXiSalle_Base(TXiSalleVUV* ATableSalleVUV, TXiSite* ATableSite)
    : FTableSalleVUV(ATableSalleVUV), FTableSite(ATableSite) {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParExtraitEtNom = CreerIndex(false, {"!EstExtraite", "Nom"}, 3);
  FIndexParSalleVUV = CreerIndex(false, {"NumeroSalleVUV"}, 4);
}

void TXiSalle_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroSalleVUV"), FTableSalleVUV, true);
  DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, false);
}

uint32_t TXiSalle_Base::NumeroArticleDeNom(const QString& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&TypeSalle::Nom, ANom));
}

TCardinalDynArray TXiSalle_Base::NumerosArticlesDeSalleVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSalleVUV, Valeur(&TypeSalle::NumeroSalleVUV, ANumero));
}

TCardinalDynArray TXiSalle_Base::NumerosArticlesDeSiteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&TypeSalle::NumeroSite, ANumero));
}

void TXiSalle::Assign(TXiSalle* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiSalle::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiSalle::InitialiserArticle(TypeSalle& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NombreDOccurences = 1;
  AArticle.NumeroSite = FTableSite ? FTableSite->NumeroSitePrincipal() : 0;
  AArticle.NumeroSalleVUV = 0;
}

bool TXiSalle::EstUnGroupeDeSalles(uint32_t ANumero) const {
  const TypeSalle* s = Contenu(ANumero);
  return s && s->NombreDOccurences >= 2;
}

}  // namespace kvo
