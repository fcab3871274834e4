#include "data/tables/TableKVO_HoraireSession.h"

namespace kvo {

template class TXiClientServeur<TypeHoraireSession>;

using R = TypeHoraireSession;

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil* ATableSessionConseil)
    : TXiRelation_Base<R>({ATableSessionConseil}), FTableSessionConseil(ATableSessionConseil) {
  FIndexParSessionPlaceEtPosition = Index(2);
}

uint32_t TXiHoraireSession_Base::NumeroArticleDeSessionPlaceEtPosition(uint32_t ANumeroSession,
                                                                       uint32_t APlaceDansJour,
                                                                       TypePositionPlage APositionPlage) {
  return NumeroParCle(FIndexParSessionPlaceEtPosition, Valeur(&R::NumeroSession, ANumeroSession),
                      Valeur(&R::PlaceDansJour, APlaceDansJour), Valeur(&R::PositionPlage, APositionPlage));
}

TCardinalDynArray TXiHoraireSession_Base::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSessionPlaceEtPosition, Valeur(&R::NumeroSession, ANumero));
}

TDateTime TXiHoraireSession::HoraireDeSessionPlaceEtPosition(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                                             TypePositionPlage APositionPlage) {
  const uint32_t n = NumeroArticleDeSessionPlaceEtPosition(ANumeroSession, APlaceDansJour, APositionPlage);
  const R* horaire = n ? Contenu(n) : nullptr;
  return horaire ? horaire->Horaire : TDateTime();
}

void TXiHoraireSession::InitialiserArticle(TypeHoraireSession& AHoraireSession) {
  inherited::InitialiserArticle(AHoraireSession);
  AHoraireSession.AffichageHeure[TypeSortie::Ecran] = true;
  AHoraireSession.AffichageHeure[TypeSortie::Imprimante] = true;
}

}  // namespace kvo
