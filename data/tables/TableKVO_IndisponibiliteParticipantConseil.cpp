#include "data/tables/TableKVO_IndisponibiliteParticipantConseil.h"

namespace kvo {

template class TXiClientServeur<TypeIndisponibiliteParticipantConseil>;

using R = TypeIndisponibiliteParticipantConseil;

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(
    TXiAutreParticipantConseil* ATableAutreParticipantConseil, TXiEleve* ATableEleve,
    TXiPresidentConseil* ATablePresidentConseil, TXiProfesseur* ATableProfesseur, TXiResponsable* ATableResponsable,
    TXiSessionConseil* ATableSessionConseil)
    : TXiRelation_Base<R>({ATableAutreParticipantConseil, ATableEleve, ATablePresidentConseil, ATableProfesseur,
                           ATableResponsable, ATableSessionConseil}),
      FTableAutreParticipantConseil(ATableAutreParticipantConseil),
      FTableEleve(ATableEleve),
      FTablePresidentConseil(ATablePresidentConseil),
      FTableProfesseur(ATableProfesseur),
      FTableResponsable(ATableResponsable),
      FTableSessionConseil(ATableSessionConseil) {
  FIndexParSessionParticipantEtPlaceFin = Index(2);
  FIndexParParticipant = Index(3);
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil_Base::NumerosArticlesDeParticipantNumeroEtGenre(
    uint32_t ANumero, TypeGenreParticipantConseil AGenre) {
  return NumerosParIndex(FIndexParParticipant, Valeur(&R::GenreParticipant, AGenre),
                         Valeur(&R::NumeroParticipant, ANumero));
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil_Base::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSessionParticipantEtPlaceFin, Valeur(&R::NumeroSession, ANumero));
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil::NumerosArticlesDeParticipantNumeroEtGenrePourSession(
    uint32_t ANumero, TypeGenreParticipantConseil AGenre, uint32_t ANumeroSession) {
  TCardinalDynArray r;
  R masque{};
  masque.GenreParticipant = AGenre;
  masque.NumeroParticipant = ANumero;
  for (TypeIter<R> it = FIndexParParticipant->InitSearch(masque, 2); it.Suivant();) {
    const R& indispo = it.FArticle.Contenu();
    if (indispo.GenreParticipant != AGenre || indispo.NumeroParticipant != ANumero) break;
    if (ANumeroSession == 0 || indispo.NumeroSession == ANumeroSession) r.push_back(it.Numero());
  }
  return r;
}

}  // namespace kvo
