#include "data/shared/TableTav_Matiere.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeMatiere>;

TXiMatiere_Base::TXiMatiere_Base(TXiDiscipline* ATableDiscipline, TXiMetaMatiere* ATableMetaMatiere)
    : FTableDiscipline(ATableDiscipline), FTableMetaMatiere(ATableMetaMatiere) {
  FIndexParLibelleEtCode = CreerIndex(true, {"Libelle", "Code"}, 2);
  FIndexParCode = CreerIndex(false, {"Code"}, 3);
  FIndexParCouleur = CreerIndex(false, {"CouleurMatiere"}, 4);
  FIndexParValeurTri = CreerIndex(false, {"ValeurTriMatiere"}, 5);
  FIndexParExtraitEtValeurTri = CreerIndex(false, {"!EstExtraite", "ValeurTriMatiere"}, 6);
  FIndexParMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"}, 7);
  FIndexParEstExtraitCodeEtLibelle = CreerIndex(false, {"!EstExtraite", "Code", "Libelle"}, 8);
}

void TXiMatiere_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroDiscipline"), FTableDiscipline, true);
  DeclarerReference(QStringLiteral("NumeroMetaMatiere"), FTableMetaMatiere, true);
}

uint32_t TXiMatiere_Base::NumeroArticleDeLibelleEtCode(const QString& ALibelle, const QString& ACode) {
  return NumeroParCle(FIndexParLibelleEtCode, Valeur(&TypeMatiere::Libelle, ALibelle), Valeur(&TypeMatiere::Code, ACode));
}

TCardinalDynArray TXiMatiere_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&TypeMatiere::NumeroDiscipline, ANumero));
}

TCardinalDynArray TXiMatiere_Base::NumerosArticlesDeMetaMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMetaMatiere, Valeur(&TypeMatiere::NumeroMetaMatiere, ANumero));
}

void TXiMatiere::Assign(TXiMatiere* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiMatiere::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiMatiere::InitialiserArticle(TypeMatiere& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.CouleurMatiere = TColor(0x00C0C0C0);
  AArticle.ValeurTriMatiere = -2147483647;
  AArticle.NumeroDiscipline = 0;
  AArticle.NumeroMetaMatiere = 0;
  AArticle.EffectifParGroupe = FParametresPrevisionnel ? FParametresPrevisionnel->FNombreElevesParGroupeParDefaut : 0;
  AArticle.EstExtraite = false;
}

}  // namespace kvo
