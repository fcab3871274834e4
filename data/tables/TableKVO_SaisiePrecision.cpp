#include "data/tables/TableKVO_SaisiePrecision.h"

namespace kvo {

template class TXiClientServeur<TypeSaisiePrecision>;

using S = TypeSaisiePrecision;

TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance* ATableAlternance, TXiMatiere* ATableMatiere,
                                                 TXiPartition* ATablePartition, TXiPonderation* ATablePonderation,
                                                 TXiRelationCoursRessource* ATableRelationCoursRessource)
    : TXiRelation_Base<S>(
          {ATableAlternance, ATableMatiere, ATablePartition, ATablePonderation, ATableRelationCoursRessource}),
      FTableAlternance(ATableAlternance),
      FTableMatiere(ATableMatiere),
      FTablePartition(ATablePartition),
      FTablePonderation(ATablePonderation),
      FTableRelationCoursRessource(ATableRelationCoursRessource) {
  FIndexParRelationCoursRessourceEtIndiceGroupe = Index(2);
}

uint32_t TXiSaisiePrecision_Base::NumeroArticleDeRelationCoursRessourceEtIndiceGroupe(
    uint32_t ANumeroRelationCoursRessource, int32_t AIndiceGroupePrecision) {
  return NumeroParCle(FIndexParRelationCoursRessourceEtIndiceGroupe,
                      Valeur(&S::NumeroRelationCoursRessource, ANumeroRelationCoursRessource),
                      Valeur(&S::IndiceGroupePrecision, AIndiceGroupePrecision));
}

TCardinalDynArray TXiSaisiePrecision_Base::NumerosArticlesDeRelationCoursRessourceNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRelationCoursRessourceEtIndiceGroupe, Valeur(&S::NumeroRelationCoursRessource, ANumero));
}

TCardinalDynArray TXiSaisiePrecision_Base::NumerosArticlesDAlternancePreciseeNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&S::NumeroAlternancePrecisee, ANumero));
}
TCardinalDynArray TXiSaisiePrecision_Base::NumerosArticlesDeMatierePreciseeNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&S::NumeroMatierePrecisee, ANumero));
}
TCardinalDynArray TXiSaisiePrecision_Base::NumerosArticlesDePartitionImposeeNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&S::NumeroPartitionImposee, ANumero));
}
TCardinalDynArray TXiSaisiePrecision_Base::NumerosArticlesDePonderationPreciseeNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&S::NumeroPonderationPrecisee, ANumero));
}

void TXiSaisiePrecision::InitialiserArticle(TypeSaisiePrecision& ASaisiePrecision) {
  inherited::InitialiserArticle(ASaisiePrecision);
  ASaisiePrecision.NumeroMatierePrecisee = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  ASaisiePrecision.NumeroAlternancePrecisee =
      FTableAlternance ? FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  ASaisiePrecision.NumeroPonderationPrecisee = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
}

}  // namespace kvo
