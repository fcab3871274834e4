#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

template class TXiClientServeur<TypePartition>;
template class TXiClientServeur<TypePartieDeClasse>;
template class TXiClientServeur<TypeRelationPartiesDeClasse>;

// --- partitions

using PN = TypePartition;

TXiPartition_Base::TXiPartition_Base(TXiClasse* ATableClasse) : FTableClasse(ATableClasse) {
  FIndexParClasseEtNom = CreerIndex(true, {"NumeroClasse", "Nom"}, 2);
  FIndexParGenerationAutomatique = CreerIndex(false, {"GenerationAutomatique"}, 3);
}

void TXiPartition_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroClasse"), FTableClasse, false);
}

uint32_t TXiPartition_Base::NumeroArticleDeClasseEtNom(uint32_t ANumeroClasse, const Type_ChaineCourte12& ANom) {
  return NumeroParCle(FIndexParClasseEtNom, Valeur(&PN::NumeroClasse, ANumeroClasse), Valeur(&PN::Nom, ANom));
}
TCardinalDynArray TXiPartition_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtNom, Valeur(&PN::NumeroClasse, ANumero));
}

uint32_t TXiPartition::NumeroClasse(uint32_t ANumeroPartition) const {
  const TypePartition* p = Contenu(ANumeroPartition);
  return p ? p->NumeroClasse : 0;
}

TypeGenreGenerationAutomatiquePartie TXiPartition::GenerationAutomatiquePartitionNumero(
    uint32_t ANumeroPartition) const {
  const TypePartition* p = Contenu(ANumeroPartition);
  return p ? p->GenerationAutomatique : TypeGenreGenerationAutomatiquePartie::GAPAucun;
}

void TXiPartition::InitialiserArticle(TypePartition& APartition) {
  inherited::InitialiserArticle(APartition);
  APartition.NumeroClasse = FTableClasse ? FTableClasse->NumeroArticleVide() : 0;
  APartition.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
}

// --- parts

using PC = TypePartieDeClasse;

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* ATableClasse, TXiDivisionVUV* ATableDivisionVUV,
                                               TXiMatiere* ATableMatiere, TXiPartition* ATablePartition)
    : FTableClasse(ATableClasse),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableMatiere(ATableMatiere),
      FTablePartition(ATablePartition) {
  FIndexParPartitionEtNom = CreerIndex(true, {"NumeroPartition", "Nom"}, 2);
  FIndexParClasse = CreerIndex(false, {"NumeroClasse"}, 3);
  FIndexParDivisionVUV = CreerIndex(false, {"NumeroDivisionVUV"}, 4);
}

void TXiPartieDeClasse_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroClasse"), FTableClasse, false);
  DeclarerReference(QStringLiteral("NumeroDivisionVUV"), FTableDivisionVUV, true);
  DeclarerReference(QStringLiteral("NumeroPartition"), FTablePartition, true);
  DeclarerReferenceDuGenre<TypeGenreGenerationAutomatiquePartie>(QStringLiteral("ValeurGeneration"),
                                                                 QStringLiteral("GenerationAutomatique"), false);
}

uint32_t TXiPartieDeClasse_Base::NumeroArticleDePartitionEtNom(uint32_t ANumeroPartition,
                                                               const Type_ChaineCourte16& ANom) {
  return NumeroParCle(FIndexParPartitionEtNom, Valeur(&PC::NumeroPartition, ANumeroPartition), Valeur(&PC::Nom, ANom));
}
TCardinalDynArray TXiPartieDeClasse_Base::NumerosArticlesDePartitionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPartitionEtNom, Valeur(&PC::NumeroPartition, ANumero));
}
TCardinalDynArray TXiPartieDeClasse_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasse, Valeur(&PC::NumeroClasse, ANumero));
}
TCardinalDynArray TXiPartieDeClasse_Base::NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDivisionVUV, Valeur(&PC::NumeroDivisionVUV, ANumero));
}
TCardinalDynArray TXiPartieDeClasse_Base::NumerosArticlesDeValeurGenerationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&PC::GenerationAutomatique, TypeGenreGenerationAutomatiquePartie::GAPMatiere),
                            Valeur(&PC::ValeurGeneration, ANumero));
}

void TXiPartieDeClasse::Assign(TXiPartieDeClasse* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiPartieDeClasse::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiPartieDeClasse::InitialiserArticle(TypePartieDeClasse& APartie) {
  inherited::InitialiserArticle(APartie);
  APartie.NumeroDivisionVUV = 0;
  APartie.NumeroClasse = 0;
  APartie.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  APartie.ValeurGeneration = 0;
}

TCardinalDynArray TXiPartieDeClasse::ListeDeClasseNumeroHorsPartition(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroPartition) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDeClasseNumero(ANumeroClasse))
    if (Contenu(n)->NumeroPartition != ANumeroPartition) r.push_back(n);
  return r;
}

uint32_t TXiPartieDeClasse::NumeroClasseDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const {
  const TypePartieDeClasse* p = Contenu(ANumeroPartieDeClasse);
  return p ? p->NumeroClasse : 0;
}

uint32_t TXiPartieDeClasse::NumeroPartitionDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const {
  const TypePartieDeClasse* p = Contenu(ANumeroPartieDeClasse);
  return p ? p->NumeroPartition : 0;
}

// --- links between parts

using RP = TypeRelationPartiesDeClasse;

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* ATablePartieDeClasse)
    : TXiRelation_Base<RP>({ATablePartieDeClasse}), FTablePartieDeClasse(ATablePartieDeClasse) {
  FIndexParParties1Et2 = Index(2);
  FIndexParParties2Et1 = Index(3);
}

uint32_t TXiRelationPartiesDeClasse_Base::NumeroArticleDeParties1Et2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  return NumeroParCle(FIndexParParties1Et2, Valeur(&RP::NumeroPartie1, ANumeroPartie1),
                      Valeur(&RP::NumeroPartie2, ANumeroPartie2));
}
TCardinalDynArray TXiRelationPartiesDeClasse_Base::NumerosArticlesDePartie1Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParParties1Et2, Valeur(&RP::NumeroPartie1, ANumero));
}
TCardinalDynArray TXiRelationPartiesDeClasse_Base::NumerosArticlesDePartie2Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParParties2Et1, Valeur(&RP::NumeroPartie2, ANumero));
}
TCardinalDynArray TXiRelationPartiesDeClasse_Base::NumerosPartie2sDePartie1Numero(uint32_t ANumero) {
  return AutreCote(FIndexParParties1Et2, Valeur(&RP::NumeroPartie1, ANumero), &RP::NumeroPartie2);
}
TCardinalDynArray TXiRelationPartiesDeClasse_Base::NumerosPartie1sDePartie2Numero(uint32_t ANumero) {
  return AutreCote(FIndexParParties2Et1, Valeur(&RP::NumeroPartie2, ANumero), &RP::NumeroPartie1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosArticlesDePartie1ET2(uint32_t ANumeroPartie1,
                                                                          uint32_t ANumeroPartie2) {
  TCardinalDynArray r;
  if (const uint32_t n = NumeroArticleDeParties1Et2(ANumeroPartie1, ANumeroPartie2)) r.push_back(n);
  if (const uint32_t n = NumeroArticleDeParties1Et2(ANumeroPartie2, ANumeroPartie1)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosArticleDePartie1OU2(uint32_t ANumero) {
  TCardinalDynArray r = NumerosArticlesDePartie1Numero(ANumero);
  const TCardinalDynArray b = NumerosArticlesDePartie2Numero(ANumero);
  r.insert(r.end(), b.begin(), b.end());
  return r;
}

}  // namespace kvo
