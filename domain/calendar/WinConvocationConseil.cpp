#include "domain/calendar/WinConvocationConseil.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

bool ParcourirConvocationsDeConseil(uint32_t ANumeroConseil, const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiConvocationConseil* convocations = base->FConvocationConseil;
  return ParcourirArticles(convocations, convocations->NumerosArticlesDeConseilNumero(ANumeroConseil), AVisiteur);
}

bool ParcourirConvocationsDeConseilCourant(const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && ParcourirConvocationsDeConseil(base->FConseilDeClasse->NumeroArticleCourant(), AVisiteur);
}

bool ParcourirConvocationsDeParticipant(TypeGenreParticipantConseil AGenre, uint32_t ANumero,
                                        const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiConvocationConseil* convocations = base->FConvocationConseil;
  return ParcourirArticles(convocations, convocations->NumerosArticlesDeConvoqueNumeroEtGenre(ANumero, AGenre),
                           AVisiteur);
}

bool ParcourirConvocationsDeParticipantCourant(TypeGenreParticipantConseil AGenre, const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  TXiClientServeur_* table = base ? base->TableDuGenreParticipantConseil(AGenre) : nullptr;
  return table && ParcourirConvocationsDeParticipant(AGenre, table->NumeroArticleCourant(), AVisiteur);
}

bool ParcourirConvocationsDeParticipantPourCoursCourant(TypeGenreParticipantConseil AGenre, uint32_t ANumero,
                                                        const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const uint32_t cours = base->FCours->NumeroArticleCourant();
  return ParcourirConvocationsDeParticipant(AGenre, ANumero, [&](uint32_t n) {
    const TypeConseilDeClasse* conseil = base->FConseilDeClasse->Contenu(base->FConvocationConseil->ArticleCourant().NumeroConseil);
    return conseil && conseil->NumeroCours == cours && AVisiteur(n);
  });
}

}  // namespace kvo
