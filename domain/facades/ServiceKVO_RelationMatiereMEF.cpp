#include "domain/facades/ServiceKVO_RelationMatiereMEF.h"

namespace kvo {

namespace {
using I = IServiceRelationMatiereMEF;
constexpr auto cTable = &TBaseXiKVO::FRelationMatiereMEF;
constexpr auto cContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
}  // namespace

bool CreerRelationMatiereMEF(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                             bool ADepuisVUV, uint32_t ANumeroEtablissement) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroRelationMere, ANumeroMatiere, ANumeroMEF, ADepuisVUV,
                                            ANumeroEtablissement);
}

bool SupprimerRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationMatiereMEF);
}

bool SupprimerRelationMatiereMEFCourant() { return SupprimerRelationMatiereMEF(NumeroCourant<cTable>()); }

bool SupprimerTableauRelationMatiereMEF(const TCardinalDynArray& ATableauRelations) {
  return RoutineTableau<I>(ATableauRelations, &I::SupprimerTableau, ATableauRelations, cContinuer);
}

bool ModifierMatiereRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) {
  return RoutineAction<I>(&I::ModifierMatiere, ANumeroRelationMatiereMEF, ANumeroMatiere);
}

bool ModifierMatiereRelationMatiereMEFCourant(uint32_t ANumeroMatiere) {
  return ModifierMatiereRelationMatiereMEF(NumeroCourant<cTable>(), ANumeroMatiere);
}

bool ModifierPonderationRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) {
  return RoutineAction<I>(&I::ModifierPonderation, ANumeroRelationMatiereMEF, ANumeroPonderation);
}

bool ModifierPonderationRelationMatiereMEFCourant(uint32_t ANumeroPonderation) {
  return ModifierPonderationRelationMatiereMEF(NumeroCourant<cTable>(), ANumeroPonderation);
}

bool ModifierDisciplineRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) {
  return RoutineAction<I>(&I::ModifierDiscipline, ANumeroRelationMatiereMEF, ANumeroDiscipline);
}

bool ModifierDisciplineRelationMatiereMEFCourant(uint32_t ANumeroDiscipline) {
  return ModifierDisciplineRelationMatiereMEF(NumeroCourant<cTable>(), ANumeroDiscipline);
}

bool ModifierModaliteDElectionRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                 TypeModaliteDElection AModaliteDElection) {
  return RoutineAction<I>(&I::ModifierModaliteDElection, ANumeroRelationMatiereMEF, AModaliteDElection);
}

bool ModifierModaliteDElectionRelationMatiereMEFCourant(TypeModaliteDElection AModaliteDElection) {
  return ModifierModaliteDElectionRelationMatiereMEF(NumeroCourant<cTable>(), AModaliteDElection);
}

bool ModifierEffectifRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) {
  return RoutineAction<I>(&I::ModifierEffectif, ANumeroRelationMatiereMEF, AEffectif);
}

bool ModifierEffectifRelationMatiereMEFCourant(uint32_t AEffectif) {
  return ModifierEffectifRelationMatiereMEF(NumeroCourant<cTable>(), AEffectif);
}

bool ModifierEffectifParGroupeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectifParGroupe) {
  return RoutineAction<I>(&I::ModifierEffectifParGroupe, ANumeroRelationMatiereMEF, AEffectifParGroupe);
}

bool ModifierEffectifParGroupeRelationMatiereMEFCourant(uint32_t AEffectifParGroupe) {
  return ModifierEffectifParGroupeRelationMatiereMEF(NumeroCourant<cTable>(), AEffectifParGroupe);
}

bool ModifierDureeMinimumRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeMinimum) {
  return RoutineAction<I>(&I::ModifierDureeMinimum, ANumeroRelationMatiereMEF, ADureeMinimum.EnReel());
}

bool ModifierDureeMinimumRelationMatiereMEFCourant(TypeDuree ADureeMinimum) {
  return ModifierDureeMinimumRelationMatiereMEF(NumeroCourant<cTable>(), ADureeMinimum);
}

bool ModifierDureeMaximumRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeMaximum) {
  return RoutineAction<I>(&I::ModifierDureeMaximum, ANumeroRelationMatiereMEF, ADureeMaximum.EnReel());
}

bool ModifierDureeMaximumRelationMatiereMEFCourant(TypeDuree ADureeMaximum) {
  return ModifierDureeMaximumRelationMatiereMEF(NumeroCourant<cTable>(), ADureeMaximum);
}

bool ModifierDureeDedoubleeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADureeDedoublee) {
  return RoutineAction<I>(&I::ModifierDureeDedoublee, ANumeroRelationMatiereMEF, ADureeDedoublee.EnReel());
}

bool ModifierDureeDedoubleeRelationMatiereMEFCourant(TypeDuree ADureeDedoublee) {
  return ModifierDureeDedoubleeRelationMatiereMEF(NumeroCourant<cTable>(), ADureeDedoublee);
}

bool ModifierDureeClasseEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree) {
  return RoutineAction<I>(&I::ModifierDureeClasseEtablissement, ANumeroRelationMatiereMEF, ADuree.EnReel());
}

bool ModifierDureeClasseEtablissementRelationMatiereMEFCourant(TypeDuree ADuree) {
  return ModifierDureeClasseEtablissementRelationMatiereMEF(NumeroCourant<cTable>(), ADuree);
}

bool ModifierDureeDedoubleeEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree) {
  return RoutineAction<I>(&I::ModifierDureeDedoubleeEtablissement, ANumeroRelationMatiereMEF, ADuree.EnReel());
}

bool ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourant(TypeDuree ADuree) {
  return ModifierDureeDedoubleeEtablissementRelationMatiereMEF(NumeroCourant<cTable>(), ADuree);
}

bool ModifierDureeReduiteEtablissementRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeDuree ADuree) {
  return RoutineAction<I>(&I::ModifierDureeReduiteEtablissement, ANumeroRelationMatiereMEF, ADuree.EnReel());
}

bool ModifierDureeReduiteEtablissementRelationMatiereMEFCourant(TypeDuree ADuree) {
  return ModifierDureeReduiteEtablissementRelationMatiereMEF(NumeroCourant<cTable>(), ADuree);
}

bool CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                                      TypeGenresDureePrev AGenresDureePrev) {
  return RoutineAction<I>(&I::CreerSiNecessaireStructurePRVPourDureesDuGenre, ANumeroRelationMatiereMEF,
                          AGenresDureePrev);
}

bool CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEFCourant(TypeGenresDureePrev AGenresDureePrev) {
  return CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEF(NumeroCourant<cTable>(), AGenresDureePrev);
}

bool CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF) {
  return RoutineAction<I>(&I::CreerStructurePRVEtServicesPrevisionnels, ANumeroRelationMatiereMEF);
}

bool CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEFCourant() {
  return CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEF(NumeroCourant<cTable>());
}

bool ModifierRelationMereRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere) {
  return RoutineAction<I>(&I::ModifierRelationMere, ANumeroRelationMatiereMEF, ANumeroRelationMere);
}

bool ModifierRelationMereRelationMatiereMEFCourant(uint32_t ANumeroRelationMere) {
  return ModifierRelationMereRelationMatiereMEF(NumeroCourant<cTable>(), ANumeroRelationMere);
}

bool ActualiserDureeDesStructuresPRVRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                       TypeGenreDureePrev AGenreDuree, TypeDuree ADuree) {
  return RoutineAction<I>(&I::ActualiserDureeDesStructuresPRV, ANumeroRelationMatiereMEF, AGenreDuree, ADuree.EnReel());
}

bool ActualiserDureeDesStructuresPRVRelationMatiereMEFCourant(TypeGenreDureePrev AGenreDuree, TypeDuree ADuree) {
  return ActualiserDureeDesStructuresPRVRelationMatiereMEF(NumeroCourant<cTable>(), AGenreDuree, ADuree);
}

bool ModifierSurModeleRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                         const TypeRelationMatiereMEF& ARelationMatiereMEF) {
  return RoutineAction<I>(&I::ModifierSurModele, ANumeroRelationMatiereMEF, ARelationMatiereMEF);
}

bool ModifierSurModeleRelationMatiereMEFCourant(const TypeRelationMatiereMEF& ARelationMatiereMEF) {
  return ModifierSurModeleRelationMatiereMEF(NumeroCourant<cTable>(), ARelationMatiereMEF);
}

bool CreerUnSousServiceRelationMatiereMEF(uint32_t ANumeroRelationMere) {
  return RoutineCreationCourante<I, cTable>(&I::CreerUnSousService, ANumeroRelationMere);
}

bool CreerManuelleRelationMatiereMEF(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauMEF) {
  return RoutineAction<I>(&I::CreerManuelle, ANumeroMatiere, ATableauMEF);
}

bool GererActivationTableauRelationMatiereMEF(const TCardinalDynArray& ATableauRelations, bool AActive) {
  return RoutineTableau<I>(ATableauRelations, &I::GererActivationTableau, ATableauRelations, AActive, cContinuer);
}

// --- the durations of the current link

namespace {

// The current article's window of the current base's links; nil without base.
const TypeRelationMatiereMEF* FenetreCourante() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && base->FRelationMatiereMEF ? &base->FRelationMatiereMEF->ArticleCourant() : nullptr;
}

const TypeDuree cZero(0.0);

}  // namespace

void AffecterDureeClasseRelationMatiereMEFCourant(TypeDuree ADuree) {
  const TypeRelationMatiereMEF* f = FenetreCourante();
  if (!f) return;
  const TypeDuree ancienneClasse = f->DureeMinimum == f->DureeMaximum && f->DureeMinimum > f->DureeDedoublee
                                       ? f->DureeMinimum - f->DureeDedoublee
                                       : cZero;
  ModifierDureeMinimumRelationMatiereMEFCourant(ADuree + f->DureeDedoublee);
  ModifierDureeMaximumRelationMatiereMEFCourant(f->DureeMinimum);
  if (ancienneClasse == f->DureeClasseEtablissement) ModifierDureeClasseEtablissementRelationMatiereMEFCourant(ADuree);
}

void AffecterDureesMinMaxRelationMatiereMEFCourant(TypeDuree ADureeMinimum, TypeDuree ADureeMaximum) {
  const TypeRelationMatiereMEF* f = FenetreCourante();
  if (!f) return;
  const TypeDuree ancienMinimum = f->DureeMinimum;
  ModifierDureeMinimumRelationMatiereMEFCourant(ADureeMinimum);
  ModifierDureeMaximumRelationMatiereMEFCourant(ADureeMaximum);
  if (ADureeMaximum != ADureeMinimum)
    ModifierDureeDedoubleeRelationMatiereMEFCourant(cZero);
  else if (f->DureeDedoublee > ADureeMinimum)
    ModifierDureeDedoubleeRelationMatiereMEFCourant(ADureeMinimum);
  if (ancienMinimum == f->DureeClasseEtablissement && f->DureeDedoubleeEtablissement == cZero)
    ModifierDureeClasseEtablissementRelationMatiereMEFCourant(ADureeMinimum);
}

void AffecterDureeDedoubleeRelationMatiereMEFCourant(TypeDuree ADuree) {
  const TypeRelationMatiereMEF* f = FenetreCourante();
  if (!f) return;
  const TypeDuree ancienneDedoublee =
      f->DureeMinimum == f->DureeMaximum && f->DureeDedoublee > cZero ? f->DureeDedoublee : cZero;
  if (!ModifierDureeDedoubleeRelationMatiereMEFCourant(ADuree)) return;
  if (f->DureeMinimum == f->DureeMaximum)
    ModifierDureeMinimumRelationMatiereMEFCourant(f->DureeMinimum + ADuree - ancienneDedoublee);
  else
    ModifierDureeMinimumRelationMatiereMEFCourant(ADuree);
  ModifierDureeMaximumRelationMatiereMEFCourant(f->DureeMinimum);
  if (ancienneDedoublee == f->DureeDedoubleeEtablissement)
    ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourant(ADuree);
}

}  // namespace kvo
