#include "data/tables/TableKVO_Publication.h"

namespace kvo {

template class TXiClientServeur<TypePublication>;

using P = TypePublication;

TXiPublication_Base::TXiPublication_Base(TXiCalendrier* ATableCalendrier, TXiClasse* ATableClasse,
                                         TXiEleve* ATableEleve, TXiGroupe* ATableGroupe,
                                         TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                         TXiResponsable* ATableResponsable, TXiSalle* ATableSalle)
    : TXiRelation_Base<P>({ATableCalendrier, ATableClasse, ATableEleve, ATableGroupe, ATablePartieDeClasse,
                           ATableProfesseur, ATableResponsable, ATableSalle}),
      FTableCalendrier(ATableCalendrier),
      FTableClasse(ATableClasse),
      FTableEleve(ATableEleve),
      FTableGroupe(ATableGroupe),
      FTablePartieDeClasse(ATablePartieDeClasse),
      FTableProfesseur(ATableProfesseur),
      FTableResponsable(ATableResponsable),
      FTableSalle(ATableSalle) {
  FIndexParGenrePublicationRessourceEtCalendrier = Index(2);
}

uint32_t TXiPublication_Base::NumeroArticleDeGenrePublicationRessourceEtCalendrier(
    TypeGenrePublication AGenrePublication, TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroCalendrier) {
  return NumeroParCle(FIndexParGenrePublicationRessourceEtCalendrier, Valeur(&P::GenrePublication, AGenrePublication),
                      Valeur(&P::GenreRessource, AGenreRessource), Valeur(&P::NumeroRessource, ANumeroRessource),
                      Valeur(&P::NumeroCalendrier, ANumeroCalendrier));
}

TCardinalDynArray TXiPublication_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&P::NumeroCalendrier, ANumero));
}

TCardinalDynArray TXiPublication_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                              TypeGenreRessourceEx AGenre) {
  return NumerosParParcours(this, Valeur(&P::GenreRessource, AGenre), Valeur(&P::NumeroRessource, ANumero));
}

}  // namespace kvo
