#include "data/tables/TableKVO_SessionRencontre.h"

namespace kvo {

template class TXiClientServeur<TypeSessionRencontre>;

using S = TypeSessionRencontre;

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TXiPeriodeCalendrier* ATablePeriodeCalendrier)
    : TXiRelation_Base<S>({ATablePeriodeCalendrier}), FTablePeriodeCalendrier(ATablePeriodeCalendrier) {
  FIndexParLibelle = Index(2);
}

uint32_t TXiSessionRencontre_Base::NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&S::Libelle, ALibelle));
}

TCardinalDynArray TXiSessionRencontre_Base::NumerosArticlesDePeriodeCalendrierNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&S::NumeroPeriodeCalendrier, ANumero));
}

void TXiSessionRencontre::InitialiserArticle(TypeSessionRencontre& ASessionRencontre) {
  inherited::InitialiserArticle(ASessionRencontre);
  ASessionRencontre.Libelle = Type_ChaineCourte25();
  TDateTime jour = Date();
  if (FParametresAnnee) {
    if (jour > FParametresAnnee->FDerniereDate) jour = FParametresAnnee->FDerniereDate;
    if (jour < FParametresAnnee->FPremiereDate) jour = FParametresAnnee->FPremiereDate;
  }
  ASessionRencontre.Jour = jour;
  ASessionRencontre.DebutSession = cDebutSessionParDefaut;
  ASessionRencontre.Duree = cDureeSessionParDefaut;
  ASessionRencontre.DureeRencontreParDefaut = cDureeRencontreParDefaut;
  ASessionRencontre.NumeroPeriodeCalendrier = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
}

}  // namespace kvo
