#include "domain/facades/ServiceKVO_RelationProfNiveau.h"

namespace kvo {

namespace {
using I = IServiceRelationProfNiveau;
constexpr auto cTable = &TBaseXiKVO::FRelationProfNiveau;
}  // namespace

bool CreerRelationProfNiveau(uint32_t ANumeroProf, uint32_t ANumeroNiveau, uint32_t AOrdre, bool ACreationManuelle) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroProf, ANumeroNiveau, AOrdre, ACreationManuelle);
}

bool SupprimerRelationProfNiveau(uint32_t ANumeroRelationProfNiveau) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationProfNiveau);
}

bool SupprimerRelationProfNiveauCourant() { return SupprimerRelationProfNiveau(NumeroCourant<cTable>()); }

bool CreerDefautDuProfesseurRelationProfNiveau(uint32_t ANumeroProfesseur) {
  return RoutineAction<I>(&I::CreerDefautDuProfesseur, ANumeroProfesseur);
}

bool ModifierNombreMaxClassesRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, uint32_t ANombreMaxClasses) {
  return RoutineAction<I>(&I::ModifierNombreMaxClasses, ANumeroRelationProfNiveau, ANombreMaxClasses);
}

bool ModifierNombreMaxClassesRelationProfNiveauCourant(uint32_t ANombreMaxClasses) {
  return ModifierNombreMaxClassesRelationProfNiveau(NumeroCourant<cTable>(), ANombreMaxClasses);
}

bool ModifierOrdreRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, uint32_t AOrdre) {
  return RoutineAction<I>(&I::ModifierOrdre, ANumeroRelationProfNiveau, AOrdre);
}

bool ModifierOrdreRelationProfNiveauCourant(uint32_t AOrdre) {
  return ModifierOrdreRelationProfNiveau(NumeroCourant<cTable>(), AOrdre);
}

bool ModifierCreationManuelleRelationProfNiveau(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) {
  return RoutineAction<I>(&I::ModifierCreationManuelle, ANumeroRelationProfNiveau, ACreationManuelle);
}

bool ModifierCreationManuelleRelationProfNiveauCourant(bool ACreationManuelle) {
  return ModifierCreationManuelleRelationProfNiveau(NumeroCourant<cTable>(), ACreationManuelle);
}

bool AssurerRelationProfNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau, uint32_t AOrdre) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FNiveau->Existe(ANumeroNiveau)) return false;
  const uint32_t lien = base->FRelationProfNiveau->NumeroArticleParProfEtNiveau(ANumeroProfesseur, ANumeroNiveau);
  if (!lien) return CreerRelationProfNiveau(ANumeroProfesseur, ANumeroNiveau, AOrdre, false);
  if (!base->FRelationProfNiveau->Get(lien).CreationManuelle) return ModifierOrdreRelationProfNiveau(lien, 1);
  return false;
}

}  // namespace kvo
