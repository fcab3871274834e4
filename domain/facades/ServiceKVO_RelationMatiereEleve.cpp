#include "domain/facades/ServiceKVO_RelationMatiereEleve.h"

namespace kvo {

namespace {
using I = IServiceRelationMatiereEleve;
constexpr auto cTable = &TBaseXiKVO::FRelationMatiereEleve;
constexpr auto cContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
}  // namespace

bool CreerRelationMatiereEleve(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                               TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee,
                                            AModaliteDElection);
}

bool CreerRelationsMatiereEleves(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves, uint32_t AOrdre,
                                 TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                 TCardinalDynArray& AArticlesCrees) {
  AArticlesCrees.clear();
  return RoutineTableau<I>(ATableauEleves, &I::CreerRelationsMatiereTableauEleves, ANumeroMatiere, ATableauEleves,
                           AOrdre, AGenreAnnee, AModaliteDElection, cContinuer, AArticlesCrees);
}

bool CreerRelationsMatiereElevesSansNumeros(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves,
                                            uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                            TypeModaliteDElection AModaliteDElection) {
  TCardinalDynArray crees;
  return CreerRelationsMatiereEleves(ANumeroMatiere, ATableauEleves, AOrdre, AGenreAnnee, AModaliteDElection, crees);
}

bool SupprimerTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve) {
  return RoutineTableau<I>(ATableauRelationsMatiereEleve, &I::SupprimerTableau, ATableauRelationsMatiereEleve,
                           cContinuer);
}

bool ModifierMatiereRelationMatiereEleve(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                                         TypeModaliteDElection AModaliteDElection) {
  return RoutineAction<I>(&I::ModifierMatiere, ANumeroRelationMatiereEleve, ANumeroMatiere, AModaliteDElection);
}

bool ModifierMatiereRelationMatiereEleveCourant(uint32_t ANumeroMatiere, TypeModaliteDElection AModaliteDElection) {
  return ModifierMatiereRelationMatiereEleve(NumeroCourant<cTable>(), ANumeroMatiere, AModaliteDElection);
}

bool ModifierMatiereTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                                uint32_t ANumeroMatiere, TypeModaliteDElection AModaliteDElection) {
  // the method takes the option before the modality
  return RoutineTableau<I>(ATableauRelationsMatiereEleve, &I::ModifierMatiereTableau, ATableauRelationsMatiereEleve,
                           ANumeroMatiere, cContinuer, AModaliteDElection);
}

bool ModifierOrdreTableauRelationMatiereEleve(const TCardinalDynArray& ATableauRelationsMatiereEleve, uint32_t AOrdre) {
  return RoutineTableau<I>(ATableauRelationsMatiereEleve, &I::ModifierOrdreTableau, ATableauRelationsMatiereEleve,
                           AOrdre, cContinuer);
}

bool PlacerMatiereEleveAuRang(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                              TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationMatiereEleve* table = base->FRelationMatiereEleve;
  // Every link is read before anything changes: the rank of the pair pushed
  // off the end is known before the first call.
  std::vector<TypeRelationMatiereEleve> liens;
  TCardinalDynArray numeros = table->NumerosArticlesDEleveNumeroSurGenreAnnee(ANumeroEleve, AGenreAnnee, AOrdre);
  liens.reserve(numeros.size());
  for (uint32_t n : numeros) liens.push_back(table->Get(n));
  const uint64_t rangSuivant = liens.empty() ? AOrdre : uint64_t(liens.back().Ordre) + 1;
  if (rangSuivant > cRangMaxMatiereEleve) return false;

  uint32_t matiere = ANumeroMatiere;
  TypeModaliteDElection modalite = AModaliteDElection;
  for (std::size_t i = 0; i < liens.size(); ++i) {
    if (!ModifierMatiereRelationMatiereEleve(numeros[i], matiere, modalite)) return false;
    matiere = liens[i].NumeroMatiere;
    modalite = liens[i].ModaliteDElection;
  }
  return CreerRelationMatiereEleve(matiere, ANumeroEleve, uint32_t(rangSuivant), AGenreAnnee, modalite);
}

}  // namespace kvo
