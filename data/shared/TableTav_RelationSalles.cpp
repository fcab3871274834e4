#include "data/shared/TableTav_RelationSalles.h"

#include <algorithm>

namespace kvo {

template class TXiClientServeur<TypeRelationSalles>;

using R = TypeRelationSalles;

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ATableSalle)
    : TXiRelation_Base<TypeRelationSalles>({ATableSalle}), FTableSalle(ATableSalle) {
  FIndexParGroupeEtSalle = Index(2);
  FIndexParSalleEtGroupe = Index(3);
  FIndexParGroupeEtPriorite = Index(4);
}

uint32_t TXiRelationSalles_Base::NumeroArticleDeGroupeEtSalle(uint32_t ANumeroGroupe, uint32_t ANumeroSalle) {
  return NumeroParCle(FIndexParGroupeEtSalle, Valeur(&R::NumeroGroupe, ANumeroGroupe),
                      Valeur(&R::NumeroSalle, ANumeroSalle));
}

TCardinalDynArray TXiRelationSalles_Base::NumerosArticlesDeGroupeNumero(uint32_t ANumero) {
  return NumerosArticlesDeGroupeNumeroParPriorite(ANumero);
}

TCardinalDynArray TXiRelationSalles_Base::NumerosArticlesDeGroupeNumeroParPriorite(uint32_t ANumero) {
  return NumerosParIndex(FIndexParGroupeEtPriorite, Valeur(&R::NumeroGroupe, ANumero));
}

TCardinalDynArray TXiRelationSalles_Base::NumerosArticlesDeSalleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSalleEtGroupe, Valeur(&R::NumeroSalle, ANumero));
}

TCardinalDynArray TXiRelationSalles_Base::NumerosSallesDeGroupeNumero(uint32_t ANumero) {
  return AutreCote(FIndexParGroupeEtSalle, Valeur(&R::NumeroGroupe, ANumero), &R::NumeroSalle);
}

TCardinalDynArray TXiRelationSalles_Base::NumerosGroupesDeSalleNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSalleEtGroupe, Valeur(&R::NumeroSalle, ANumero), &R::NumeroGroupe);
}

// --- TXiRelationSalles

uint32_t TXiRelationSalles::NumeroGroupeDeSalles(uint32_t ANumeroSalle) {
  return PremierAutreCote(FIndexParSalleEtGroupe, Valeur(&R::NumeroSalle, ANumeroSalle), &R::NumeroGroupe);
}

TCardinalDynArray TXiRelationSalles::Ascendants(uint32_t ANumeroSalle) {
  return kvo::Ascendants(ANumeroSalle, [this](uint32_t n) { return NumeroGroupeDeSalles(n); });
}

uint32_t TXiRelationSalles::NumeroGroupeDeSallesRacine(uint32_t ANumeroSalle) {
  const TCardinalDynArray groupes = Ascendants(ANumeroSalle);
  return groupes.empty() ? 0 : groupes.back();
}

uint32_t TXiRelationSalles::NumeroSalleRacineDeSalleNumero(uint32_t ANumeroSalle) {
  const TCardinalDynArray groupes = Ascendants(ANumeroSalle);
  return groupes.empty() ? ANumeroSalle : groupes.back();
}

bool TXiRelationSalles::LaSalleFaitPartieDuGroupe(uint32_t ANumeroSalle, uint32_t ANumeroGroupe) {
  if (ANumeroSalle == 0) return false;
  if (ANumeroSalle == ANumeroGroupe) return true;
  const TCardinalDynArray groupes = Ascendants(ANumeroSalle);
  return std::find(groupes.begin(), groupes.end(), ANumeroGroupe) != groupes.end();
}

TypeGenresSalle TXiRelationSalles::GenresSalle(uint32_t ANumeroSalle) {
  using enum TypeGenreSalle;
  if (!FTableSalle->Existe(ANumeroSalle)) return {};
  const TCardinalDynArray groupes = Ascendants(ANumeroSalle);
  TypeGenresSalle r;
  if (FTableSalle->EstUnGroupeDeSalles(ANumeroSalle)) {
    r.Inclure(GS_Groupe);
    if (!groupes.empty()) r.Inclure(GS_EstDansUnGroupe);
    return r;
  }
  r.Inclure(GS_SalleSimple);
  if (!groupes.empty()) r.Inclure(GS_EstDansUnGroupe);
  if (groupes.size() >= 2) r.Inclure(GS_EstDansUnGroupeDeGroupe);
  return r;
}

void TXiRelationSalles::AjouterArticlesDeGroupe(uint32_t ANumeroGroupe, TypeGenresSalle AGenres,
                                                TCardinalDynArray& AResultat, std::vector<uint32_t>& AGroupesVus) {
  using enum TypeGenreSalle;
  AGroupesVus.push_back(ANumeroGroupe);
  for (uint32_t n : NumerosParIndex(FIndexParGroupeEtSalle, Valeur(&R::NumeroGroupe, ANumeroGroupe))) {
    const uint32_t membre = Contenu(n)->NumeroSalle;
    if (FTableSalle->EstUnGroupeDeSalles(membre)) {
      if (AGenres.Contient(GS_Groupe)) AResultat.push_back(n);
      // A group already gathered (a cycle) is not gathered again.
      if (AGenres.Contient(GS_EstDansUnGroupe) &&
          std::find(AGroupesVus.begin(), AGroupesVus.end(), membre) == AGroupesVus.end())
        AjouterArticlesDeGroupe(membre, TypeGenresSalle{GS_SalleSimple}, AResultat, AGroupesVus);
    } else if (AGenres.Contient(GS_SalleSimple)) {
      AResultat.push_back(n);
    }
  }
}

TCardinalDynArray TXiRelationSalles::NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe,
                                                                          TypeGenresSalle AGenres) {
  TCardinalDynArray r;
  std::vector<uint32_t> vus;
  AjouterArticlesDeGroupe(ANumeroGroupe, AGenres, r, vus);
  return r;
}

TCardinalDynArray TXiRelationSalles::ListeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe,
                                                                      TypeGenresSalle AGenres) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupe, AGenres)) r.push_back(Contenu(n)->NumeroSalle);
  return r;
}

uint32_t TXiRelationSalles::NombreSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeGenresSalle AGenres) {
  uint32_t total = 0;
  for (uint32_t s : ListeSallesDeGroupeDeSallesNumero(ANumeroGroupe, AGenres))
    if (const TypeSalle* salle = FTableSalle->Contenu(s)) total += salle->NombreDOccurences;
  return total;
}

uint32_t TXiRelationSalles::PrioriteMaxDeGroupeDeSallesNumero(uint32_t ANumeroGroupeDeSalles) {
  using enum TypeGenreSalle;
  uint32_t max = 0;
  for (uint32_t n : NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupeDeSalles, {GS_SalleSimple, GS_Groupe}))
    max = std::max(max, Contenu(n)->PrioriteSalle);
  return max;
}

}  // namespace kvo
