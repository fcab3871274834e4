#include "data/shared/TableTav_RelationProfessionSituation.h"

namespace kvo {

template class TXiClientServeur<TypeRelationProfessionSituation>;

using R = TypeRelationProfessionSituation;

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(TXiProfession* ATableProfession,
                                                                         TXiSituation* ATableSituation)
    : TXiRelation_Base<R>({ATableProfession, ATableSituation}),
      FTableProfession(ATableProfession),
      FTableSituation(ATableSituation) {
  FIndexParProfessionEtSituation = Index(2);
  FIndexParSituationEtProfession = Index(3);
}

uint32_t TXiRelationProfessionSituation_Base::NumeroArticleDeProfessionEtSituation(uint32_t ANumeroProfession,
                                                                                   uint32_t ANumeroSituation) {
  return NumeroParCle(FIndexParProfessionEtSituation, Valeur(&R::NumeroProfession, ANumeroProfession),
                      Valeur(&R::NumeroSituation, ANumeroSituation));
}

TCardinalDynArray TXiRelationProfessionSituation_Base::NumerosArticlesDeProfessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfessionEtSituation, Valeur(&R::NumeroProfession, ANumero));
}

TCardinalDynArray TXiRelationProfessionSituation_Base::NumerosArticlesDeSituationNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSituationEtProfession, Valeur(&R::NumeroSituation, ANumero));
}

TCardinalDynArray TXiRelationProfessionSituation_Base::NumerosSituationsDeProfessionNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfessionEtSituation, Valeur(&R::NumeroProfession, ANumero), &R::NumeroSituation);
}

TCardinalDynArray TXiRelationProfessionSituation_Base::NumerosProfessionsDeSituationNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSituationEtProfession, Valeur(&R::NumeroSituation, ANumero), &R::NumeroProfession);
}

}  // namespace kvo
