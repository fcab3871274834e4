#include "data/tables/TableKVO_DisponibiliteRencontre.h"

namespace kvo {

template class TXiClientServeur<TypeDisponibiliteRencontre>;

using D = TypeDisponibiliteRencontre;

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur* ATableProfesseur,
                                                               TXiRencontre* ATableRencontre,
                                                               TXiResponsable* ATableResponsable,
                                                               TXiSessionRencontre* ATableSessionRencontre)
    : TXiRelation_Base<D>({ATableProfesseur, ATableRencontre, ATableResponsable, ATableSessionRencontre}),
      FTableProfesseur(ATableProfesseur),
      FTableRencontre(ATableRencontre),
      FTableResponsable(ATableResponsable),
      FTableSessionRencontre(ATableSessionRencontre) {
  FIndexParSession = Index(2);
  FIndexParElement = Index(3);
}

uint32_t TXiDisponibiliteRencontre_Base::NumeroArticleDeSession(uint32_t ANumeroSessionRencontre,
                                                                TypeGenreRencontre AGenreElement,
                                                                uint32_t ANumeroElement) {
  return NumeroParCle(FIndexParSession, Valeur(&D::NumeroSessionRencontre, ANumeroSessionRencontre),
                      Valeur(&D::GenreElement, AGenreElement), Valeur(&D::NumeroElement, ANumeroElement));
}

TCardinalDynArray TXiDisponibiliteRencontre_Base::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero,
                                                                                      TypeGenreRencontre AGenre) {
  return NumerosParIndex(FIndexParElement, Valeur(&D::GenreElement, AGenre), Valeur(&D::NumeroElement, ANumero));
}

TCardinalDynArray TXiDisponibiliteRencontre_Base::NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSession, Valeur(&D::NumeroSessionRencontre, ANumero));
}

TCardinalDynArray TXiDisponibiliteRencontre::NumerosArticlesDElementNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&D::NumeroElement, ANumero));
}

}  // namespace kvo
