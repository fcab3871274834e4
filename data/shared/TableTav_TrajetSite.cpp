#include "data/shared/TableTav_TrajetSite.h"

namespace kvo {

template class TXiClientServeur<TypeTrajetSite>;

using R = TypeTrajetSite;

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ATableSite)
    : TXiRelation_Base<TypeTrajetSite>({ATableSite}), FTableSite(ATableSite) {
  FIndexParSiteAEtSiteB = Index(2);
  FIndexParSiteBEtSiteA = Index(3);
}

uint32_t TXiTrajetSite_Base::NumeroArticleDeSiteAEtSiteB(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB) {
  return NumeroParCle(FIndexParSiteAEtSiteB, Valeur(&R::NumeroSiteA, ANumeroSiteA), Valeur(&R::NumeroSiteB, ANumeroSiteB));
}

TCardinalDynArray TXiTrajetSite_Base::NumerosArticlesDeSiteANumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSiteAEtSiteB, Valeur(&R::NumeroSiteA, ANumero));
}

TCardinalDynArray TXiTrajetSite_Base::NumerosArticlesDeSiteBNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSiteBEtSiteA, Valeur(&R::NumeroSiteB, ANumero));
}

TCardinalDynArray TXiTrajetSite_Base::NumerosSiteBsDeSiteANumero(uint32_t ANumero) {
  return AutreCote(FIndexParSiteAEtSiteB, Valeur(&R::NumeroSiteA, ANumero), &R::NumeroSiteB);
}

TCardinalDynArray TXiTrajetSite_Base::NumerosSiteAsDeSiteBNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSiteBEtSiteA, Valeur(&R::NumeroSiteB, ANumero), &R::NumeroSiteA);
}

}  // namespace kvo
