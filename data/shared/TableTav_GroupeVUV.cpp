#include "data/shared/TableTav_GroupeVUV.h"

namespace kvo {

template class TXiClientServeur<TypeGroupeVUV>;

using R = TypeGroupeVUV;

TXiGroupeVUV_Base::TXiGroupeVUV_Base(TXiContrat* ATableContrat, TXiEtablissementBase* ATableEtablissementBase)
    : TXiRelation_Base<R>({ATableContrat, ATableEtablissementBase}),
      FTableContrat(ATableContrat),
      FTableEtablissementBase(ATableEtablissementBase) {
  FIndexParEtablissementBaseEtNom = Index(2);
}

uint32_t TXiGroupeVUV_Base::NumeroArticleDEtablissementBaseEtNom(uint32_t ANumeroEtablissementBase,
                                                                 const Type_ChaineCourte16& ANom) {
  return NumeroParCle(FIndexParEtablissementBaseEtNom, Valeur(&R::NumeroEtablissementBase, ANumeroEtablissementBase),
                      Valeur(&R::Nom, ANom));
}

TCardinalDynArray TXiGroupeVUV_Base::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtablissementBaseEtNom, Valeur(&R::NumeroEtablissementBase, ANumero));
}

TCardinalDynArray TXiGroupeVUV_Base::NumerosArticlesDeContratNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroContrat, ANumero));
}

void TXiGroupeVUV::InitialiserArticle(TypeGroupeVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AArticle.NumeroContrat = FTableContrat ? FTableContrat->NumeroArticleVide() : 0;
}

}  // namespace kvo
