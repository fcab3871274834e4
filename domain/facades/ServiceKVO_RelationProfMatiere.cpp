#include "domain/facades/ServiceKVO_RelationProfMatiere.h"

#include "domain/facades/I_AssociationMatiereVUV.h"

namespace kvo {

namespace {
using I = IServiceRelationProfMatiere;
constexpr auto cTable = &TBaseXiKVO::FRelationProfMatiere;
}  // namespace

bool CreerSurModeleRelationProfMatiere(const TypeRelationProfMatiere& ARelationProfMatiere) {
  return RoutineCreationCourante<I, cTable>(&I::CreerSurModele, ARelationProfMatiere);
}

bool CreerRelationProfMatiere(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroProf, ANumeroMatiere, ACreationManuelle);
}

bool SupprimerRelationProfMatiere(uint32_t ANumeroRelationProfMatiere) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationProfMatiere);
}

bool SupprimerRelationProfMatiereCourant() { return SupprimerRelationProfMatiere(NumeroCourant<cTable>()); }

bool ModifierMatierePrincipaleRelationProfMatiere(uint32_t ANumeroRelationProfMatiere, bool AMatierePrincipale) {
  return RoutineAction<I>(&I::ModifierMatierePrincipale, ANumeroRelationProfMatiere, AMatierePrincipale);
}

bool ModifierMatierePrincipaleRelationProfMatiereCourant(bool AMatierePrincipale) {
  return ModifierMatierePrincipaleRelationProfMatiere(NumeroCourant<cTable>(), AMatierePrincipale);
}

bool ModifierCreationManuelleRelationProfMatiere(uint32_t ANumeroRelationProfMatiere, bool ACreationManuelle) {
  return RoutineAction<I>(&I::ModifierCreationManuelle, ANumeroRelationProfMatiere, ACreationManuelle);
}

bool ModifierCreationManuelleRelationProfMatiereCourant(bool ACreationManuelle) {
  return ModifierCreationManuelleRelationProfMatiere(NumeroCourant<cTable>(), ACreationManuelle);
}

bool InitialiserMatierePrincipaleDesRelationsRelationProfMatiere() {
  return RoutineAction<I>(&I::InitialiserMatierePrincipaleDesRelations);
}

void CreerRelationsProfMatiereDepuisServicesVUV(uint32_t ANumeroProfesseur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  TXiProfesseur* professeurs = base->FProfesseur;
  if (!professeurs->Existe(ANumeroProfesseur) || !professeurs->EstUnProfReel(ANumeroProfesseur)) return;
  TXiRelationProfesseurProfesseurVUV* liensVUV = base->FRelationProfesseurProfesseurVUV;
  for (uint32_t n : liensVUV->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    TypeRelationProfesseurProfesseurVUV lien;
    if (!liensVUV->TryGet(n, lien)) continue;
    for (uint32_t s : base->FServiceVUV->NumerosArticlesDeProfesseurNumero(lien.NumeroProfesseurVUV)) {
      const uint32_t matiere = NumeroMatiereAssocieeALaMatiereVUVNumero(base->FServiceVUV->Get(s).NumeroMatiere);
      if (!base->FMatiere->Existe(matiere)) continue;
      if (base->FRelationProfMatiere->Existe(
              base->FRelationProfMatiere->NumeroParProfEtMatiere(lien.NumeroProfesseur, matiere)))
        continue;
      CreerRelationProfMatiere(lien.NumeroProfesseur, matiere, false);
    }
  }
}

}  // namespace kvo
