#include "data/shared/TableTav_DivisionVUV.h"

namespace kvo {

template class TXiClientServeur<TypeDivisionVUV>;

using R = TypeDivisionVUV;

TXiDivisionVUV_Base::TXiDivisionVUV_Base(TXiContrat* ATableContrat, TXiProfesseurVUV* ATableProfesseurVUV,
                                         TXiEtablissementBase* ATableEtablissementBase)
    : TXiRelation_Base<R>({ATableContrat, ATableProfesseurVUV, ATableEtablissementBase}),
      FTableContrat(ATableContrat),
      FTableEtablissementBase(ATableEtablissementBase),
      FTableProfesseurVUV(ATableProfesseurVUV) {
  FIndexParEtablissementBasePartieEtNom = Index(2);
  FIndexParPartieEtNom = Index(3);
}

uint32_t TXiDivisionVUV_Base::NumeroArticleDEtablissementBasePartieEtNom(uint32_t ANumeroEtablissementBase,
                                                                         bool APartie, const Type_ChaineCourte16& ANom) {
  return NumeroParCle(FIndexParEtablissementBasePartieEtNom,
                      Valeur(&R::NumeroEtablissementBase, ANumeroEtablissementBase), Valeur(&R::Partie, APartie),
                      Valeur(&R::Nom, ANom));
}

TCardinalDynArray TXiDivisionVUV_Base::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtablissementBasePartieEtNom, Valeur(&R::NumeroEtablissementBase, ANumero));
}

TCardinalDynArray TXiDivisionVUV_Base::NumerosArticlesDeContratNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroContrat, ANumero));
}

TCardinalDynArray TXiDivisionVUV_Base::NumerosArticlesDeProfPrincipalNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroProfPrincipal, ANumero));
}

uint32_t TXiDivisionVUV::NumeroArticleDeEtablissementBaseNomEtPartie(uint32_t ANumeroEtablissementBase,
                                                                     const QString& ANom, bool APartie) {
  return NumeroArticleDEtablissementBasePartieEtNom(ANumeroEtablissementBase, APartie, Type_ChaineCourte16(ANom));
}

uint32_t TXiDivisionVUV::PremierArticleDeNomEtPartie(const QString& ANom, bool APartie) {
  return NumeroParCle(FIndexParPartieEtNom, Valeur(&R::Partie, APartie), Valeur(&R::Nom, Type_ChaineCourte16(ANom)));
}

void TXiDivisionVUV::InitialiserArticle(TypeDivisionVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AArticle.NumeroContrat = FTableContrat ? FTableContrat->NumeroArticleVide() : 0;
}

}  // namespace kvo
