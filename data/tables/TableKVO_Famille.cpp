#include "data/tables/TableKVO_Famille.h"

namespace kvo {

template class TXiClientServeur<TypeFamille>;
template class TXiClientServeur<TypeSousFamille>;
template class TXiClientServeur<TypeRelationFamille>;

// --- families

using F = TypeFamille;

TXiFamille_Base::TXiFamille_Base() { FIndexParGenreEtNom = Index(2); }

uint32_t TXiFamille_Base::NumeroArticleDeGenreEtNom(TypeGenreFamille AGenreFamille, const Type_ChaineCourte30& ANom) {
  return NumeroParCle(FIndexParGenreEtNom, Valeur(&F::GenreFamille, AGenreFamille), Valeur(&F::Nom, ANom));
}

TypeGenreFamille TXiFamille::GenreFamilleDeFamilleNumero(uint32_t ANumeroFamille) const {
  const F* f = Contenu(ANumeroFamille);
  return f ? f->GenreFamille : TypeGenreFamille::FamAucun;
}

// --- sub-families

using SF = TypeSousFamille;

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille* ATableFamille)
    : TXiRelation_Base<SF>({ATableFamille}), FTableFamille(ATableFamille) {
  FIndexParFamilleEtNom = Index(2);
}

uint32_t TXiSousFamille_Base::NumeroArticleDeFamilleEtNom(uint32_t ANumeroFamille, const Type_ChaineCourte30& ANom) {
  return NumeroParCle(FIndexParFamilleEtNom, Valeur(&SF::NumeroFamille, ANumeroFamille), Valeur(&SF::Nom, ANom));
}

TCardinalDynArray TXiSousFamille_Base::NumerosArticlesDeFamilleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFamilleEtNom, Valeur(&SF::NumeroFamille, ANumero));
}

uint32_t TXiSousFamille::NumeroFamilleDeSousFamilleNumero(uint32_t ANumeroSousFamille) const {
  const SF* s = Contenu(ANumeroSousFamille);
  return s ? s->NumeroFamille : 0;
}

// --- memberships

using RF = TypeRelationFamille;

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClasse* ATableClasse, TXiCours* ATableCours,
                                                 TXiEleve* ATableEleve, TXiFamille* ATableFamille,
                                                 TXiGroupe* ATableGroupe, TXiMatiere* ATableMatiere,
                                                 TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle,
                                                 TXiSousFamille* ATableSousFamille)
    : TXiRelation_Base<RF>({ATableClasse, ATableCours, ATableEleve, ATableFamille, ATableGroupe, ATableMatiere,
                            ATableProfesseur, ATableSalle, ATableSousFamille}),
      FTableClasse(ATableClasse),
      FTableCours(ATableCours),
      FTableEleve(ATableEleve),
      FTableFamille(ATableFamille),
      FTableGroupe(ATableGroupe),
      FTableMatiere(ATableMatiere),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle),
      FTableSousFamille(ATableSousFamille) {
  FIndexParFamilleEtElement = Index(2);
  FIndexParElementEtFamille = Index(3);
}

uint32_t TXiRelationFamille_Base::NumeroArticleDeFamilleEtElement(uint32_t ANumeroFamille, uint32_t ANumeroElement) {
  return NumeroParCle(FIndexParFamilleEtElement, Valeur(&RF::NumeroFamille, ANumeroFamille),
                      Valeur(&RF::NumeroElement, ANumeroElement));
}

TCardinalDynArray TXiRelationFamille_Base::NumerosArticlesDeFamilleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFamilleEtElement, Valeur(&RF::NumeroFamille, ANumero));
}

TCardinalDynArray TXiRelationFamille_Base::NumerosArticlesDeSousFamilleNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RF::NumeroSousFamille, ANumero));
}

TCardinalDynArray TXiRelationFamille_Base::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero,
                                                                               TypeGenreFamille AGenre) {
  return NumerosParParcours(this, Valeur(&RF::GenreFamille, AGenre), Valeur(&RF::NumeroElement, ANumero));
}

TCardinalDynArray TXiRelationFamille_Base::NumerosElementsDeFamilleNumero(uint32_t ANumero) {
  return AutreCote(FIndexParFamilleEtElement, Valeur(&RF::NumeroFamille, ANumero), &RF::NumeroElement);
}

TCardinalDynArray TXiRelationFamille_Base::NumerosFamillesDElementNumero(uint32_t ANumero) {
  return AutreCote(FIndexParElementEtFamille, Valeur(&RF::NumeroElement, ANumero), &RF::NumeroFamille);
}

}  // namespace kvo
