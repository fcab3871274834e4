#include "data/tables/TableKVO_PoleDisciplinaire.h"

#include "data/shared/FamilleTablesTav.h"

namespace kvo {

template class TXiClientServeur<TypePoleDisciplinaire>;
template class TXiClientServeur<TypeRelationProfMatiere>;
template class TXiClientServeur<TypeRelationProfNiveau>;
template class TXiClientServeur<TypeRelationProfPoleDisciplinaire>;
template class TXiClientServeur<TypeRelationProfAHE>;

// --- poles

using PD = TypePoleDisciplinaire;

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PD>({ATableProfesseur}), FTableProfesseur(ATableProfesseur) {
  FIndexParLibelle = Index(2);
  FIndexParCoordinateur = Index(3);
}

uint32_t TXiPoleDisciplinaire_Base::NumeroArticleDeLibelle(const Type_ChaineCourte30& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&PD::Libelle, ALibelle));
}
TCardinalDynArray TXiPoleDisciplinaire_Base::NumerosArticlesDeCoordinateurNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoordinateur, Valeur(&PD::NumeroCoordinateur, ANumero));
}

void TXiPoleDisciplinaire::Assign(TXiPoleDisciplinaire* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}
void TXiPoleDisciplinaire::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

// --- teachers' subjects

using PM = TypeRelationProfMatiere;

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PM>({ATableMatiere, ATableProfesseur}),
      FTableMatiere(ATableMatiere),
      FTableProfesseur(ATableProfesseur) {
  FIndexParProfesseurEtMatierePrincipale = Index(2);
  FIndexParMatiereEtProfesseur = Index(3);
}

uint32_t TXiRelationProfMatiere_Base::NumeroArticleDeMatiereEtProfesseur(uint32_t ANumeroMatiere,
                                                                        uint32_t ANumeroProf) {
  return NumeroParCle(FIndexParMatiereEtProfesseur, Valeur(&PM::NumeroMatiere, ANumeroMatiere),
                      Valeur(&PM::NumeroProf, ANumeroProf));
}
TCardinalDynArray TXiRelationProfMatiere_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereEtProfesseur, Valeur(&PM::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationProfMatiere_Base::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseurEtMatierePrincipale, Valeur(&PM::NumeroProf, ANumero));
}
TCardinalDynArray TXiRelationProfMatiere_Base::NumerosProfsDeMatiereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereEtProfesseur, Valeur(&PM::NumeroMatiere, ANumero), &PM::NumeroProf);
}
TCardinalDynArray TXiRelationProfMatiere_Base::NumerosMatieresDeProfNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfesseurEtMatierePrincipale, Valeur(&PM::NumeroProf, ANumero), &PM::NumeroMatiere);
}

// --- teachers' levels

using PN = TypeRelationProfNiveau;

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PN>({ATableNiveau, ATableProfesseur}),
      FTableNiveau(ATableNiveau),
      FTableProfesseur(ATableProfesseur) {
  FIndexParProfEtNiveau = Index(2);
  FIndexParNiveauOrdreEtProf = Index(3);
  FIndexParProfOrdreEtNiveau = Index(4);
}

uint32_t TXiRelationProfNiveau_Base::NumeroArticleDeProfEtNiveau(uint32_t ANumeroProf, uint32_t ANumeroNiveau) {
  return NumeroParCle(FIndexParProfEtNiveau, Valeur(&PN::NumeroProf, ANumeroProf),
                      Valeur(&PN::NumeroNiveau, ANumeroNiveau));
}
TCardinalDynArray TXiRelationProfNiveau_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParNiveauOrdreEtProf, Valeur(&PN::NumeroNiveau, ANumero));
}
TCardinalDynArray TXiRelationProfNiveau_Base::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfOrdreEtNiveau, Valeur(&PN::NumeroProf, ANumero));
}
TCardinalDynArray TXiRelationProfNiveau_Base::NumerosNiveauxDeProfNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfEtNiveau, Valeur(&PN::NumeroProf, ANumero), &PN::NumeroNiveau);
}
TCardinalDynArray TXiRelationProfNiveau_Base::NumerosProfsDeNiveauNumero(uint32_t ANumero) {
  return AutreCote(FIndexParNiveauOrdreEtProf, Valeur(&PN::NumeroNiveau, ANumero), &PN::NumeroProf);
}

// --- teachers in poles

using PP = TypeRelationProfPoleDisciplinaire;

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(
    TXiPoleDisciplinaire* ATablePoleDisciplinaire, TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PP>({ATablePoleDisciplinaire, ATableProfesseur}),
      FTablePoleDisciplinaire(ATablePoleDisciplinaire),
      FTableProfesseur(ATableProfesseur) {
  FIndexParPoleEtProfesseur = Index(2);
  FIndexParProfesseurEtPole = Index(3);
}

uint32_t TXiRelationProfPoleDisciplinaire_Base::NumeroArticleDePoleEtProfesseur(uint32_t ANumeroPole,
                                                                               uint32_t ANumeroProf) {
  return NumeroParCle(FIndexParPoleEtProfesseur, Valeur(&PP::NumeroPole, ANumeroPole),
                      Valeur(&PP::NumeroProf, ANumeroProf));
}
TCardinalDynArray TXiRelationProfPoleDisciplinaire_Base::NumerosArticlesDePoleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPoleEtProfesseur, Valeur(&PP::NumeroPole, ANumero));
}
TCardinalDynArray TXiRelationProfPoleDisciplinaire_Base::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseurEtPole, Valeur(&PP::NumeroProf, ANumero));
}
TCardinalDynArray TXiRelationProfPoleDisciplinaire_Base::NumerosProfsDePoleNumero(uint32_t ANumero) {
  return AutreCote(FIndexParPoleEtProfesseur, Valeur(&PP::NumeroPole, ANumero), &PP::NumeroProf);
}
TCardinalDynArray TXiRelationProfPoleDisciplinaire_Base::NumerosPolesDeProfNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfesseurEtPole, Valeur(&PP::NumeroProf, ANumero), &PP::NumeroPole);
}

// --- AHE hours of teachers

using PA = TypeRelationProfAHE;

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE* ATableAHE, TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PA>({ATableAHE, ATableProfesseur}), FTableAHE(ATableAHE), FTableProfesseur(ATableProfesseur) {
  FIndexParProfEtAHE = Index(2);
}

uint32_t TXiRelationProfAHE_Base::NumeroArticleDeProfEtAHE(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE) {
  return NumeroParCle(FIndexParProfEtAHE, Valeur(&PA::NumeroProfesseur, ANumeroProfesseur),
                      Valeur(&PA::NumeroAHE, ANumeroAHE));
}
TCardinalDynArray TXiRelationProfAHE_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfEtAHE, Valeur(&PA::NumeroProfesseur, ANumero));
}
TCardinalDynArray TXiRelationProfAHE_Base::NumerosArticlesDAHENumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&PA::NumeroAHE, ANumero));
}
TCardinalDynArray TXiRelationProfAHE_Base::NumerosAHEDeProfesseurNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfEtAHE, Valeur(&PA::NumeroProfesseur, ANumero), &PA::NumeroAHE);
}

}  // namespace kvo
