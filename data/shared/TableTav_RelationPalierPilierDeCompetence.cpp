#include "data/shared/TableTav_RelationPalierPilierDeCompetence.h"

#include <algorithm>

namespace kvo {

template class TXiClientServeur<TypeRelationPalierPilierDeCompetence>;

using R = TypeRelationPalierPilierDeCompetence;

// --- TXiRelationPalierPilierDeCompetence_Base

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(
    TXiPalier* ATablePalier, TXiPilierDeCompetence* ATablePilierDeCompetence)
    : TXiRelation_Base<R>({ATablePalier, ATablePilierDeCompetence}),
      FTablePalier(ATablePalier),
      FTablePilierDeCompetence(ATablePilierDeCompetence) {
  FIndexParPalierEtPilierDeCompetence = Index(2);
  FIndexParPilierDeCompetenceEtPalier = Index(3);
}

uint32_t TXiRelationPalierPilierDeCompetence_Base::NumeroArticleDePalierEtPilierDeCompetence(
    uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence) {
  return NumeroParCle(FIndexParPalierEtPilierDeCompetence, Valeur(&R::NumeroPalier, ANumeroPalier),
                      Valeur(&R::NumeroPilierDeCompetence, ANumeroPilierDeCompetence));
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosArticlesDePalierNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPalierEtPilierDeCompetence, Valeur(&R::NumeroPalier, ANumero));
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosArticlesDePilierDeCompetenceNumero(
    uint32_t ANumero) {
  return NumerosParIndex(FIndexParPilierDeCompetenceEtPalier, Valeur(&R::NumeroPilierDeCompetence, ANumero));
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosPiliersDeCompetenceDePalierNumero(
    uint32_t ANumero) {
  return AutreCote(FIndexParPalierEtPilierDeCompetence, Valeur(&R::NumeroPalier, ANumero),
                   &R::NumeroPilierDeCompetence);
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence_Base::NumerosPaliersDePilierDeCompetenceNumero(
    uint32_t ANumero) {
  return AutreCote(FIndexParPilierDeCompetenceEtPalier, Valeur(&R::NumeroPilierDeCompetence, ANumero),
                   &R::NumeroPalier);
}

// --- TXiRelationPalierPilierDeCompetence

TCardinalDynArray TXiRelationPalierPilierDeCompetence::LiensParDefaut(uint32_t ANumeroPalier,
                                                                      const std::vector<uint32_t>& APiliers) {
  TCardinalDynArray r;
  for (uint32_t pilier : APiliers)
    if (const uint32_t n = NumeroArticleDePalierEtPilierDeCompetence(ANumeroPalier, pilier)) r.push_back(n);
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  return LiensParDefaut(FTablePalier->GetNumeroPalierCollege(),
                        FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauCollege());
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  return LiensParDefaut(FTablePalier->GetNumeroPalierLycee(),
                        FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauLycee());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierLVENiveauA2() {
  return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierCollege(),
                                                   FTablePilierDeCompetence->GetNumeroLVEA2());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierLVENiveauB1() {
  return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierLycee(),
                                                   FTablePilierDeCompetence->GetNumeroLVEA2());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierB2INiveauCollege() {
  return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierCollege(),
                                                   FTablePilierDeCompetence->GetNumeroInfosEtCommunication());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierB2INiveauLycee() {
  return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierLycee(),
                                                   FTablePilierDeCompetence->GetNumeroInfosEtCommunication());
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPaliersUtilises() {
  TCardinalDynArray r;
  for (uint32_t palier : FTablePalier->NumerosArticlesTriesParOrdre())
    if (PremierAutreCote(FIndexParPalierEtPilierDeCompetence, Valeur(&R::NumeroPalier, palier),
                         &R::NumeroPilierDeCompetence) != 0)
      r.push_back(palier);
  return r;
}

}  // namespace kvo
