#include "data/tables/TableKVO_RelationSessionRencontreProfSalle.h"

namespace kvo {

template class TXiClientServeur<TypeRelationSessionRencontreProfSalle>;

using R = TypeRelationSessionRencontreProfSalle;

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(
    TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle, TXiSessionRencontre* ATableSessionRencontre)
    : TXiRelation_Base<R>({ATableProfesseur, ATableSalle, ATableSessionRencontre}),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle),
      FTableSessionRencontre(ATableSessionRencontre) {
  FIndexParProfesseur = Index(2);
  FIndexParSalle = Index(3);
  FIndexParSession = Index(4);
}

uint32_t TXiRelationSessionRencontreProfSalle_Base::NumeroArticleDeProfesseur(uint32_t ANumeroProfesseur,
                                                                              uint32_t ANumeroSessionRencontre,
                                                                              uint32_t ANumeroSalle) {
  return NumeroParCle(FIndexParProfesseur, Valeur(&R::NumeroProfesseur, ANumeroProfesseur),
                      Valeur(&R::NumeroSessionRencontre, ANumeroSessionRencontre), Valeur(&R::NumeroSalle, ANumeroSalle));
}
TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseur, Valeur(&R::NumeroProfesseur, ANumero));
}
TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::NumerosArticlesDeSalleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSalle, Valeur(&R::NumeroSalle, ANumero));
}
TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::NumerosArticlesDeSessionRencontreNumero(
    uint32_t ANumero) {
  return NumerosParIndex(FIndexParSession, Valeur(&R::NumeroSessionRencontre, ANumero));
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle::NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(
    uint32_t ANumeroSessionRencontre, uint32_t ANumeroProfesseur) {
  return NumerosParIndex(FIndexParProfesseur, Valeur(&R::NumeroProfesseur, ANumeroProfesseur),
                         Valeur(&R::NumeroSessionRencontre, ANumeroSessionRencontre));
}

void TXiRelationSessionRencontreProfSalle::InitialiserArticle(TypeRelationSessionRencontreProfSalle& ARelation) {
  inherited::InitialiserArticle(ARelation);
  ARelation.NumeroProfesseur = FTableProfesseur ? FTableProfesseur->NumeroArticleVide() : 0;
  ARelation.NumeroSalle = FTableSalle ? FTableSalle->NumeroArticleVide() : 0;
  ARelation.NumeroSessionRencontre = 0;
}

}  // namespace kvo
