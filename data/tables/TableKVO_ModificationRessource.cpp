#include "data/tables/TableKVO_ModificationRessource.h"

namespace kvo {

template class TXiClientServeur<TypeModificationRessource>;

using MR = TypeModificationRessource;

TXiModificationRessource_Base::TXiModificationRessource_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                                                             TXiGroupe* ATableGroupe,
                                                             TXiPartieDeClasse* ATablePartieDeClasse,
                                                             TXiProfesseur* ATableProfesseur,
                                                             TXiResponsable* ATableResponsable, TXiSalle* ATableSalle)
    : TXiRelation_Base<MR>({ATableClasse, ATableEleve, ATableGroupe, ATablePartieDeClasse, ATableProfesseur,
                            ATableResponsable, ATableSalle}),
      FTableClasse(ATableClasse),
      FTableEleve(ATableEleve),
      FTableGroupe(ATableGroupe),
      FTablePartieDeClasse(ATablePartieDeClasse),
      FTableProfesseur(ATableProfesseur),
      FTableResponsable(ATableResponsable),
      FTableSalle(ATableSalle) {
  FIndexParGenreModificationEtRessource = Index(2);
}

uint32_t TXiModificationRessource_Base::NumeroArticleDeGenreModificationEtRessource(
    TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource, TypeGenreModificationRessource AGenreModification) {
  return NumeroParCle(FIndexParGenreModificationEtRessource, Valeur(&MR::GenreRessource, AGenreRessource),
                      Valeur(&MR::NumeroRessource, ANumeroRessource),
                      Valeur(&MR::GenreModification, AGenreModification));
}

TCardinalDynArray TXiModificationRessource_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                        TypeGenreRessourceEx AGenre) {
  return NumerosParIndex(FIndexParGenreModificationEtRessource, Valeur(&MR::GenreRessource, AGenre),
                         Valeur(&MR::NumeroRessource, ANumero));
}

}  // namespace kvo
