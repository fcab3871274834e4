#include "data/tables/TableKVO_RelationRemplacantMatiere.h"

namespace kvo {

template class TXiClientServeur<TypeRelationRemplacantMatiere>;

using RR = TypeRelationRemplacantMatiere;

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* ATableMatiere,
                                                                     TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<RR>({ATableMatiere, ATableProfesseur}),
      FTableMatiere(ATableMatiere),
      FTableProfesseur(ATableProfesseur) {
  FIndexParRemplacantEtMatiere = Index(2);
  FIndexParMatiereEtRemplacant = Index(3);
}

uint32_t TXiRelationRemplacantMatiere_Base::NumeroArticleDeRemplacantEtMatiere(uint32_t ANumeroRemplacant,
                                                                               uint32_t ANumeroMatiere) {
  return NumeroParCle(FIndexParRemplacantEtMatiere, Valeur(&RR::NumeroRemplacant, ANumeroRemplacant),
                      Valeur(&RR::NumeroMatiere, ANumeroMatiere));
}
TCardinalDynArray TXiRelationRemplacantMatiere_Base::NumerosArticlesDeRemplacantNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRemplacantEtMatiere, Valeur(&RR::NumeroRemplacant, ANumero));
}
TCardinalDynArray TXiRelationRemplacantMatiere_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereEtRemplacant, Valeur(&RR::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationRemplacantMatiere_Base::NumerosMatieresDeRemplacantNumero(uint32_t ANumero) {
  return AutreCote(FIndexParRemplacantEtMatiere, Valeur(&RR::NumeroRemplacant, ANumero), &RR::NumeroMatiere);
}
TCardinalDynArray TXiRelationRemplacantMatiere_Base::NumerosRemplacantsDeMatiereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereEtRemplacant, Valeur(&RR::NumeroMatiere, ANumero), &RR::NumeroRemplacant);
}

}  // namespace kvo
