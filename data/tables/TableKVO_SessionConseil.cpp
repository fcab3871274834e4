#include "data/tables/TableKVO_SessionConseil.h"

namespace kvo {

template class TXiClientServeur<TypeSessionConseil>;

using R = TypeSessionConseil;

TXiSessionConseil_Base::TXiSessionConseil_Base(TXiPeriodeNotation* ATablePeriodeNotation)
    : TXiRelation_Base<R>({ATablePeriodeNotation}), FTablePeriodeNotation(ATablePeriodeNotation) {
  FIndexParLibelle = Index(2);
  FIndexParDateFin = Index(3);
}

uint32_t TXiSessionConseil_Base::NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&R::Libelle, ALibelle));
}

TCardinalDynArray TXiSessionConseil_Base::NumerosArticlesDePeriodeNotationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroPeriodeNotation, ANumero));
}

void TXiSessionConseil::InitialiserArticle(TypeSessionConseil& ASessionConseil) {
  inherited::InitialiserArticle(ASessionConseil);
  const TDateTime aujourdhui = Date();
  const TDateTime premiere = FParametresAnnee ? FParametresAnnee->FPremiereDate : TDateTime();
  const TDateTime derniere = FParametresAnnee ? FParametresAnnee->FDerniereDate : TDateTime();
  ASessionConseil.DateDebut = aujourdhui >= premiere && aujourdhui <= derniere ? aujourdhui : premiere;
  ASessionConseil.DateFin = TDateTime(ASessionConseil.DateDebut.Trunc() + 7);
  const uint32_t placesParSequence = FParametresGrille ? FParametresGrille->FPlacesParSequence : 0;
  ASessionConseil.PlaceRelativeAKvO = FParametresGrille ? FParametresGrille->FPlacesParJour : 0;
  ASessionConseil.PlacesParSequence = placesParSequence;
  ASessionConseil.DureeParJour = 2 * placesParSequence;
  ASessionConseil.PlacesDansSession = 2 * placesParSequence;
  ASessionConseil.DureeParDefaut = placesParSequence;
  ASessionConseil.NumeroPeriodeNotation =
      FTablePeriodeNotation ? FTablePeriodeNotation->NumeroPeriodeControleContinu() : 0;
}

}  // namespace kvo
