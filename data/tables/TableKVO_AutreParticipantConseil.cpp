#include "data/tables/TableKVO_AutreParticipantConseil.h"

namespace kvo {

template class TXiClientServeur<TypeAutreParticipantConseil>;

using R = TypeAutreParticipantConseil;

TXiAutreParticipantConseil_Base::TXiAutreParticipantConseil_Base(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees)
    : TXiRelation_Base<R>({ATableCivilite, ATableCoordonnees}),
      FTableCivilite(ATableCivilite),
      FTableCoordonnees(ATableCoordonnees) {
  FIndexParNomEtPrenom = Index(2);
  FIndexParFonction = Index(3);
}

uint32_t TXiAutreParticipantConseil_Base::NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom) {
  return NumeroParCle(FIndexParNomEtPrenom, Valeur(&R::Nom, ANom), Valeur(&R::Prenom, APrenom));
}

TCardinalDynArray TXiAutreParticipantConseil_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCivilite, ANumero));
}

TCardinalDynArray TXiAutreParticipantConseil_Base::NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCoordonnees, ANumero));
}

void TXiAutreParticipantConseil::InitialiserArticle(TypeAutreParticipantConseil& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroCivilite = 0;
  AArticle.NumeroCoordonnees = 0;
}

}  // namespace kvo
