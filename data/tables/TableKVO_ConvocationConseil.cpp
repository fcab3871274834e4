#include "data/tables/TableKVO_ConvocationConseil.h"

namespace kvo {

template class TXiClientServeur<TypeConvocationConseil>;

using R = TypeConvocationConseil;

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiAutreParticipantConseil* ATableAutreParticipantConseil,
                                                       TXiConseilDeClasse* ATableConseilDeClasse,
                                                       TXiEleve* ATableEleve, TXiResponsable* ATableResponsable)
    : TXiRelation_Base<R>({ATableAutreParticipantConseil, ATableConseilDeClasse, ATableEleve, ATableResponsable}),
      FTableAutreParticipantConseil(ATableAutreParticipantConseil),
      FTableConseilDeClasse(ATableConseilDeClasse),
      FTableEleve(ATableEleve),
      FTableResponsable(ATableResponsable) {
  FIndexParConvoqueEtConseil = Index(2);
  FIndexParConseilEtConvoque = Index(3);
}

uint32_t TXiConvocationConseil_Base::NumeroArticleDeConvoqueEtConseil(TypeGenreParticipantConseil AGenreConvoque,
                                                                      uint32_t ANumeroConvoque,
                                                                      uint32_t ANumeroConseil) {
  return NumeroParCle(FIndexParConvoqueEtConseil, Valeur(&R::GenreConvoque, AGenreConvoque),
                      Valeur(&R::NumeroConvoque, ANumeroConvoque), Valeur(&R::NumeroConseil, ANumeroConseil));
}

TCardinalDynArray TXiConvocationConseil_Base::NumerosArticlesDeConvoqueNumeroEtGenre(
    uint32_t ANumero, TypeGenreParticipantConseil AGenre) {
  return NumerosParIndex(FIndexParConvoqueEtConseil, Valeur(&R::GenreConvoque, AGenre),
                         Valeur(&R::NumeroConvoque, ANumero));
}

TCardinalDynArray TXiConvocationConseil_Base::NumerosArticlesDeConseilNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParConseilEtConvoque, Valeur(&R::NumeroConseil, ANumero));
}

bool TXiConvocationConseil::Existe(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
                                   uint32_t ANumeroConseil, uint32_t& ANumeroConvocation) {
  ANumeroConvocation = NumeroArticleDeConvoqueEtConseil(AGenreConvoque, ANumeroConvoque, ANumeroConseil);
  return ANumeroConvocation != 0;
}

TCardinalDynArray TXiConvocationConseil::NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(
    uint32_t ANumeroSession, uint32_t ANumeroConvoque, TypeGenreParticipantConseil AGenreConvoque) {
  // the participant's convocations and their councils first, then the
  // councils read, so that their cache misses overlap
  TCardinalDynArray convocations, conseils;
  R masque{};
  masque.GenreConvoque = AGenreConvoque;
  masque.NumeroConvoque = ANumeroConvoque;
  for (TypeIter<R> it = FIndexParConvoqueEtConseil->InitSearch(masque, 2); it.Suivant();) {
    const R& c = it.FArticle.Contenu();
    if (c.GenreConvoque != AGenreConvoque || c.NumeroConvoque != ANumeroConvoque) break;
    convocations.push_back(it.Numero());
    conseils.push_back(c.NumeroConseil);
  }
  TCardinalDynArray r;
  for (std::size_t i = 0; i < convocations.size(); ++i) {
    const TypeConseilDeClasse* conseil = FTableConseilDeClasse ? FTableConseilDeClasse->Contenu(conseils[i]) : nullptr;
    if (conseil && conseil->NumeroSession == ANumeroSession) r.push_back(convocations[i]);
  }
  return r;
}

}  // namespace kvo
