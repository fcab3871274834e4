#include "data/objects/RequetesRelationPartiesDeClasse.h"

#include <algorithm>

#include "core/containers/EnsembleCardinal.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
const TypeEnsembleStatut cStatutNormal{TypeStatutCours::EnseignementNormal};
}  // namespace

bool TRequetesRelationPartiesDeClasse::LaRelationInterditLeLien(uint32_t ANumeroRelation,
                                                                uint32_t ANumeroPartie1) const {
  const TypeRelationCoursRessource* relation = FXiRelationCoursRessource->Contenu(ANumeroRelation);
  if (!relation) return false;
  const TypeCours* contenu = FXiCours->Contenu(relation->NumeroCours);
  const TypePartieDeClasse* partie1 = FXiPartieDeClasse->Contenu(ANumeroPartie1);
  if (!contenu || !partie1 || contenu->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  const uint32_t cours = relation->NumeroCours;
  const TypeCours c = *contenu;
  const uint32_t classe1 = partie1->NumeroClasse;
  const TypeDomaine semaines = relation->DomaineRelation * DomaineComplet;
  const auto dansLeCours = [&](uint32_t ACours) {
    return FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ANumeroPartie1, ACours,
                                                                           semaines, false);
  };
  if (c.Parente != TypeParenteCours::CoursPere && dansLeCours(cours)) return true;
  if (c.Parente == TypeParenteCours::CoursFils) {
    for (uint32_t frere : FXiCours->NumerosCoursFreresVoisins(cours))
      if (dansLeCours(frere)) return true;
  }
  // a father's own place means nothing: its children are what is placed
  if (c.Parente == TypeParenteCours::CoursPere) return false;
  if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) return false;
  TypePlaceEtDuree pd;
  pd.Place = FXiCours->PlaceVraie(c);
  pd.Duree = c.Duree;
  pd.Periode = c.Periode;
  pd.Domaine = c.DomaineCours * semaines;
  return !FXiRelationCoursRessource->NumerosCoursDeRessourceChevauchantSur(G::PartieDivision, ANumeroPartie1,
                                                                           cStatutNormal, pd)
              .empty() ||
         !FXiRelationCoursRessource->NumerosCoursDeRessourceChevauchantSur(G::Classe, classe1, cStatutNormal, pd)
              .empty();
}

bool TRequetesRelationPartiesDeClasse::LeLienEntreLesPartiesNEstPasPossible(uint32_t ANumeroPartie1,
                                                                           uint32_t ANumeroPartie2) const {
  if (ANumeroPartie1 == ANumeroPartie2) return false;
  TCardinalDynArray groupes1 = FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, ANumeroPartie1);
  std::sort(groupes1.begin(), groupes1.end());
  for (uint32_t g : FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, ANumeroPartie2))
    if (std::binary_search(groupes1.begin(), groupes1.end(), g)) return true;
  for (uint32_t r :
       FXiRelationCoursRessource->NumerosArticlesDeRessource(G::PartieDivision, ANumeroPartie2, cStatutNormal,
                                                             DomaineComplet, true))
    if (LaRelationInterditLeLien(r, ANumeroPartie1)) return true;
  return false;
}

TCardinalDynArray TRequetesRelationPartiesDeClasse::NumerosCoursInterdisantLiensEntresParties(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const {
  EnsembleCardinal cours;
  for (uint32_t r :
       FXiRelationCoursRessource->NumerosArticlesDeRessource(G::PartieDivision, ANumeroPartie2, cStatutNormal,
                                                             DomaineComplet, false))
    if (LaRelationInterditLeLien(r, ANumeroPartie1)) cours.Add(FXiRelationCoursRessource->Contenu(r)->NumeroCours);
  return cours.Items();
}

}  // namespace kvo
