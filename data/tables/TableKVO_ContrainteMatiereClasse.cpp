#include "data/tables/TableKVO_ContrainteMatiereClasse.h"

#include "data/shared/FamilleTablesTav.h"

namespace kvo {

template class TXiClientServeur<TypeContrainteMatiereClasse>;
template class TXiClientServeur<TypeRelationAssouplissementMatiereRessource>;
template class TXiClientServeur<TypeRelationProfsIncompatibles>;

// --- subject constraints

using CM = TypeContrainteMatiereClasse;

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere)
    : TXiRelation_Base<CM>({ATableClasse, ATableMatiere}), FTableClasse(ATableClasse), FTableMatiere(ATableMatiere) {
  FIndexParClasseEtMatieres = Index(2);
  FIndexParMatieresEtClasse = Index(3);
  FIndexParClasseEtMatiere2 = Index(4);
}

uint32_t TXiContrainteMatiereClasse_Base::NumeroArticleDeClasseEtMatieres(
    uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  return NumeroParCle(FIndexParClasseEtMatieres, Valeur(&CM::NumeroClasse, ANumeroClasse),
                      Valeur(&CM::NumeroMatiere1, ANumeroMatiere1), Valeur(&CM::NumeroMatiere2, ANumeroMatiere2),
                      Valeur(&CM::Incompatibilite, AIncompatibilite));
}
TCardinalDynArray TXiContrainteMatiereClasse_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtMatiere2, Valeur(&CM::NumeroClasse, ANumero));
}
TCardinalDynArray TXiContrainteMatiereClasse_Base::NumerosArticlesDeMatiere1Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatieresEtClasse, Valeur(&CM::NumeroMatiere1, ANumero));
}
TCardinalDynArray TXiContrainteMatiereClasse_Base::NumerosArticlesDeMatiere2Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&CM::NumeroMatiere2, ANumero));
}

bool TXiContrainteMatiereClasse::ContrainteSymetriqueExiste(const TypeContrainteMatiereClasse& AContrainte,
                                                            uint32_t& ANumeroContrainte) {
  ANumeroContrainte = 0;
  if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2) return false;
  if (IncompatibilitesOrientees.Contient(AContrainte.Incompatibilite)) return false;
  return Existe(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2, AContrainte.NumeroMatiere1,
                AContrainte.Incompatibilite, ANumeroContrainte);
}
TCardinalDynArray TXiContrainteMatiereClasse::NumerosArticlesDeMatiere1et2(uint32_t ANoMatiere1, uint32_t ANoMatiere2) {
  return NumerosParIndex(FIndexParMatieresEtClasse, Valeur(&CM::NumeroMatiere1, ANoMatiere1),
                         Valeur(&CM::NumeroMatiere2, ANoMatiere2));
}
TCardinalDynArray TXiContrainteMatiereClasse::NumerosArticlesDeMatiereNumero(uint32_t ANumeroMatiere) {
  TCardinalDynArray r = NumerosArticlesDeMatiere1Numero(ANumeroMatiere);
  const TCardinalDynArray b = NumerosArticlesDeMatiere2Numero(ANumeroMatiere);
  r.insert(r.end(), b.begin(), b.end());
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}
void TXiContrainteMatiereClasse::InitialiserArticle(TypeContrainteMatiereClasse& AContrainte) {
  inherited::InitialiserArticle(AContrainte);
  AContrainte.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
  AContrainte.GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
}

// --- relaxations

using RA = TypeRelationAssouplissementMatiereRessource;

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(
    TXiClasse* ATableClasse, TXiMatiere* ATableMatiere)
    : TXiRelation_Base<RA>({ATableClasse, ATableMatiere}), FTableClasse(ATableClasse), FTableMatiere(ATableMatiere) {
  FIndexParDiagnosticRessourceEtMatiere = Index(2);
}

uint32_t TXiRelationAssouplissementMatiereRessource_Base::NumeroArticleDeDiagnosticRessourceEtMatiere(
    TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroMatiere) {
  return NumeroParCle(FIndexParDiagnosticRessourceEtMatiere, Valeur(&RA::Diagnostic, ADiagnostic),
                      Valeur(&RA::GenreRessource, AGenreRessource), Valeur(&RA::NumeroRessource, ANumeroRessource),
                      Valeur(&RA::NumeroMatiere, ANumeroMatiere));
}
TCardinalDynArray TXiRelationAssouplissementMatiereRessource_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RA::GenreRessource, TypeGenreRessource::Classe),
                            Valeur(&RA::NumeroRessource, ANumero));
}
TCardinalDynArray TXiRelationAssouplissementMatiereRessource_Base::NumerosArticlesDeRessourceNumeroEtGenre(
    uint32_t ANumero, TypeGenreRessource AGenre) {
  return NumerosArticlesDeReferenceEtGenre(this, &RA::GenreRessource, AGenre, &RA::NumeroRessource, ANumero);
}
TCardinalDynArray TXiRelationAssouplissementMatiereRessource_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RA::NumeroMatiere, ANumero));
}

void TXiRelationAssouplissementMatiereRessource::Assign(TXiRelationAssouplissementMatiereRessource* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}
void TXiRelationAssouplissementMatiereRessource::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}
void TXiRelationAssouplissementMatiereRessource::InitialiserArticle(
    TypeRelationAssouplissementMatiereRessource& ARelation) {
  inherited::InitialiserArticle(ARelation);
  ARelation.Diagnostic = TypeDiagnostic::DiagAucun;
  ARelation.GenreRessource = TypeGenreRessource::Classe;
  ARelation.NumeroRessource = FTableClasse ? FTableClasse->NumeroArticleVide() : 0;
  ARelation.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
}

// --- incompatible teachers

using PI = TypeRelationProfsIncompatibles;

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PI>({ATableProfesseur}), FTableProfesseur(ATableProfesseur) {
  FIndexParProf1EtProf2 = Index(2);
  FIndexParProf2EtProf1 = Index(3);
}

uint32_t TXiRelationProfsIncompatibles_Base::NumeroArticleDeProf1EtProf2(uint32_t ANumeroProf1, uint32_t ANumeroProf2) {
  return NumeroParCle(FIndexParProf1EtProf2, Valeur(&PI::NumeroProf1, ANumeroProf1),
                      Valeur(&PI::NumeroProf2, ANumeroProf2));
}
TCardinalDynArray TXiRelationProfsIncompatibles_Base::NumerosArticlesDeProf1Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProf1EtProf2, Valeur(&PI::NumeroProf1, ANumero));
}
TCardinalDynArray TXiRelationProfsIncompatibles_Base::NumerosArticlesDeProf2Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProf2EtProf1, Valeur(&PI::NumeroProf2, ANumero));
}
TCardinalDynArray TXiRelationProfsIncompatibles_Base::NumerosProf2sDeProf1Numero(uint32_t ANumero) {
  return AutreCote(FIndexParProf1EtProf2, Valeur(&PI::NumeroProf1, ANumero), &PI::NumeroProf2);
}
TCardinalDynArray TXiRelationProfsIncompatibles_Base::NumerosProf1sDeProf2Numero(uint32_t ANumero) {
  return AutreCote(FIndexParProf2EtProf1, Valeur(&PI::NumeroProf2, ANumero), &PI::NumeroProf1);
}
TCardinalDynArray TXiRelationProfsIncompatibles::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  TCardinalDynArray r = NumerosArticlesDeProf1Numero(ANumero);
  const TCardinalDynArray b = NumerosArticlesDeProf2Numero(ANumero);
  r.insert(r.end(), b.begin(), b.end());
  return r;
}

}  // namespace kvo
