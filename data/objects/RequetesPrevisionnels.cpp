#include "data/objects/RequetesPrevisionnels.h"

namespace kvo {

TypeDuree TRequetesPrevisionnels::DureeAnnualise(const TypeCoursPrevisionnel& ACoursPrevisionnel,
                                                 bool ADureePonderee) const {
  TypeDuree total;
  for (const TypeCompositionCoursPrev& c : ACoursPrevisionnel.ListeCompositions) {
    if (c.NombreCours == 0) continue;
    TypeDuree d = c.DureeCours * double(c.NombreCours);
    if (c.Quinzaine) d = d / 2;
    if (c.Dedoublement) d = d * 2;
    total += d;
  }
  if (ADureePonderee)
    total = FXiPonderation->DureePonderee(total, FXiCoursPrevisionnel->NumeroPonderation(ACoursPrevisionnel));
  return total;
}

TypeDuree TRequetesPrevisionnels::DureeAnnualise(uint32_t ANumeroCoursPrev, bool ADureePonderee) const {
  const TypeCoursPrevisionnel* c = FXiCoursPrevisionnel->Contenu(ANumeroCoursPrev);
  return c ? DureeAnnualise(*c, ADureePonderee) : TypeDuree();
}

uint32_t TRequetesPrevisionnels::GetNumeroDisciplineParDefaut(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroAlignementMatiere) const {
  uint32_t discipline = 0;
  if (const TypeProfesseur* p = FXiProfesseur->Contenu(ANumeroProfesseur)) {
    discipline = p->NumeroDiscipline;
  } else if (FXiAlignementMatierePrevisionnel->Existe(ANumeroAlignementMatiere)) {
    bool premier = true;
    for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(ANumeroAlignementMatiere)) {
      const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(s);
      const TypeMatiere* matiere = service ? FXiMatiere->Contenu(service->NumeroMatiere) : nullptr;
      if (!matiere) continue;
      if (premier) {
        discipline = matiere->NumeroDiscipline;
        premier = false;
      } else if (matiere->NumeroDiscipline != discipline) {
        discipline = 0;  // the subjects disagree
        break;
      }
    }
  }
  return FXiDiscipline->Existe(discipline) ? discipline : 0;
}

TCardinalDynArray TRequetesPrevisionnels::NumerosClassesPrevDAlignementMatiere(uint32_t ANumeroALignementMatiere) const {
  TCardinalDynArray classes;
  EnsembleCardinal vues;
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(ANumeroALignementMatiere))
    if (const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(s))
      if (vues.Add(service->NumeroClassePrev)) classes.push_back(service->NumeroClassePrev);
  return classes;
}

TCardinalDynArray TRequetesPrevisionnels::NumerosClassesPrevDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const {
  const TypeProfesseurPrevisionnel* p = FXiProfesseurPrevisionnel->Contenu(ANumeroProfPrev);
  if (!p) return {};
  if (!TXiProfesseurPrevisionnel::EstRegroupement(*p))
    return NumerosClassesPrevDAlignementMatiere(p->NumeroAlignementMatiere);
  // every teacher below the grouping at once: the walk of the links ends on a loop
  EnsembleCardinal classes;
  for (uint32_t fils : FXiRelationProfesseurPrevisionnel->NumerosFilsDeProfesseurPrevisionnel(ANumeroProfPrev))
    if (const uint32_t alignement = FXiProfesseurPrevisionnel->NumeroAlignementMatiere(fils))
      classes.AddArray(NumerosClassesPrevDAlignementMatiere(alignement));
  return classes.Items();
}

TCardinalDynArray TRequetesPrevisionnels::NumerosNiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const {
  EnsembleCardinal niveaux;
  for (uint32_t classe : NumerosClassesPrevDeProfesseurPrevisionnel(ANumeroProfPrev))
    if (const uint32_t niveau = FXiClassePrev->Get(classe).NumeroNiveau) niveaux.Add(niveau);
  return niveaux.Items();
}

TCardinalDynArray TRequetesPrevisionnels::NumerosMatieresDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const {
  EnsembleCardinal matieres;
  TCardinalDynArray professeurs = FXiRelationProfesseurPrevisionnel->NumerosFilsDeProfesseurPrevisionnel(ANumeroProfPrev);
  if (professeurs.empty()) professeurs.push_back(ANumeroProfPrev);
  for (uint32_t p : professeurs)
    if (const uint32_t matiere = FXiProfesseurPrevisionnel->NumeroMatiere(p)) matieres.Add(matiere);
  return matieres.Items();
}

bool TRequetesPrevisionnels::IlExisteUnProfSouhaiteDuNiveau(uint32_t ANumeroProfSouhaite, uint32_t ANumeroNiveau) const {
  EnsembleCardinal niveaux;
  for (uint32_t p :
       FXiRelationProfesseurPrevisionnel->NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(ANumeroProfSouhaite,
                                                                                                  true)) {
    if (TXiProfesseurPrevisionnel::EstRegroupement(FXiProfesseurPrevisionnel->Get(p))) continue;
    niveaux.AddArray(NumerosNiveauxDeProfesseurPrevisionnel(p));
    if (niveaux.Contains(ANumeroNiveau)) return true;
  }
  return false;
}

uint32_t TRequetesPrevisionnels::ValeurEffectifParDefautDeService(uint32_t ANumeroService) const {
  const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(ANumeroService);
  if (!service) return 0;
  const uint32_t classe = service->NumeroClassePrev;
  uint32_t effectif = 0;
  for (uint32_t r : FXiRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ANumeroService)) {
    const TypeRelationMatiereMEF lien = FXiRelationMatiereMEF->Get(r);
    const TypeMEF* mef = FXiMEF->Contenu(lien.NumeroMEF);
    // a link covering part of its MEF gives no default
    if (!mef || mef->EffectifMEF != lien.Effectif) return 0;
    effectif += FXiRelationClassePrevMEF->EffectifDeLaClassePrevNumeroDansLeMefNumero(classe, lien.NumeroMEF);
  }
  return effectif;
}

bool TRequetesPrevisionnels::LeServiceEstEnEffectifComplet(uint32_t ANumero) const {
  const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(ANumero);
  return service && service->Effectif == ValeurEffectifParDefautDeService(ANumero);
}

bool TRequetesPrevisionnels::TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(
    uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree, uint32_t& ANumeroTrouve) const {
  ANumeroTrouve = 0;
  const TypeRelationMatiereMEF* lien = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
  const TypeMEF* mef = lien ? FXiMEF->Contenu(lien->NumeroMEF) : nullptr;
  if (!mef) return false;
  TypeStructurePRV cherchee{};
  cherchee.NumeroNiveau = mef->NumeroNiveau;
  FXiRelationMatiereMEF->MatieresDeRelationMatiereMEF(ANumeroRelationMatiereMEF, cherchee.NumeroMatiere,
                                                      cherchee.NumeroSousMatiere);
  cherchee.NumeroDiscipline = lien->NumeroDiscipline;
  cherchee.NumeroPonderation = lien->NumeroPonderation;
  cherchee.Modalite = lien->ModaliteDElection;
  cherchee.GenreDuree = AGenreDuree;
  switch (AGenreDuree) {
    case TypeGenreDureePrev::gdpClasse: cherchee.DureeMEF = lien->DureeClasseEtablissement; break;
    case TypeGenreDureePrev::gdpDedoublee: cherchee.DureeMEF = lien->DureeDedoubleeEtablissement; break;
    case TypeGenreDureePrev::gdpReduite: cherchee.DureeMEF = lien->DureeReduiteEtablissement; break;
  }
  ANumeroTrouve = FXiStructurePRV->FIndexParNiveauEtMatiere->TrouverNumero(cherchee);
  return FXiStructurePRV->Existe(ANumeroTrouve);
}

uint32_t TRequetesPrevisionnels::NiveauDeLAlignementPrevNumero(uint32_t ANumeroAlignementPrev) const {
  const TCardinalDynArray services = FXiServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(ANumeroAlignementPrev);
  if (services.empty()) return 0;
  uint32_t niveau = cNiveauAlignementPrevSansClasse;
  bool lu = false;
  for (uint32_t s : services) {
    const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(s);
    const TypeClassePrev* classe = service ? FXiClassePrev->Contenu(service->NumeroClassePrev) : nullptr;
    if (!classe) continue;
    if (!lu) {
      niveau = classe->NumeroNiveau;
      lu = true;
    } else if (classe->NumeroNiveau != niveau) {
      return 0;  // classes of several levels
    }
  }
  return niveau;
}

TCardinalDynArray TRequetesPrevisionnels::NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(
    uint32_t ANumeroCoursPrev) const {
  const TypeCoursPrevisionnel* cours = FXiCoursPrevisionnel->Contenu(ANumeroCoursPrev);
  if (!cours || cours->NumeroAlignementPrev == 0) return {};
  EnsembleCardinal professeurs;
  for (uint32_t a : FXiAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(cours->NumeroAlignementPrev))
    professeurs.AddArray(FXiProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(a));
  return professeurs.Items();
}

uint32_t TRequetesPrevisionnels::NumeroCoursPrevisionnelDeServicePrev(uint32_t ANumeroService) const {
  const TypeServicePrevisionnel* service = FXiServicePrevisionnel->Contenu(ANumeroService);
  if (!service) return 0;
  if (service->NumeroAlignementMatiere == 0)
    return FXiCoursPrevisionnel->NumeroArticleParServiceEtAlignement(ANumeroService, 0);
  const TypeAlignementMatierePrevisionnel* a = FXiAlignementMatierePrevisionnel->Contenu(service->NumeroAlignementMatiere);
  return a ? FXiCoursPrevisionnel->NumeroArticleParServiceEtAlignement(0, a->NumeroAlignementPrev) : 0;
}

EnsembleCardinal TRequetesPrevisionnels::EnsembleServicesDEffectifCompletDeClassePrevNumero(
    uint32_t ANumeroClassePrev) const {
  EnsembleCardinal services;
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
    if (LeServiceEstEnEffectifComplet(s)) services.Add(s);
  return services;
}

EnsembleCardinal TRequetesPrevisionnels::EnsembleServicesDeMemeEffectifDeClassePrevNumero(
    uint32_t ANumeroClassePrev) const {
  EnsembleCardinal services;
  const uint32_t effectif = FXiRelationClassePrevMEF->EffectifDeLaClassePrevNumero(ANumeroClassePrev);
  for (uint32_t s : FXiServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev)) {
    const TypeServicePrevisionnel service = FXiServicePrevisionnel->Get(s);
    if (service.EstPere && service.Effectif == effectif) services.Add(s);
  }
  return services;
}

}  // namespace kvo
