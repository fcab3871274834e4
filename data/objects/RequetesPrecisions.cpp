#include "data/objects/RequetesPrecisions.h"

#include "core/containers/EnsembleCardinal.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
using RP = TypeGenreRecherchePrecision;
using OCA = TypeOrigineCreationAlternance;

// The statuses whose teachers' relations report no alternation.
const TypeEnsembleStatut cStatutsSansAlternance{TypeStatutCours::EnseignementRemplacement,
                                                TypeStatutCours::EnseignementAnnule,
                                                TypeStatutCours::EnseignementPermanence};

void Ajouter(TypeTableauIndices& ATableau, uint32_t AValeur) { AjouterIndiceTrieUnique(AValeur, ATableau); }
}  // namespace

void TRequetesPrecisions::InitialiserPrecisionsDuCours(TypePrecisionsDuCours& APrecisionsDuCours) {
  APrecisionsDuCours.NomDuGroupe = TypeChaineCourte16();
  APrecisionsDuCours.SiPrecision = false;
  InitialiserTableauDeRessources(APrecisionsDuCours.RessourcesPrecisees);
  for (TypeTableauIndices& t : APrecisionsDuCours.AutresPrecisions.Elements) InitialiserTableauIndices(t);
}

// --- the shared pieces of the relation routines

void TRequetesPrecisions::AjouterRessourcesDuCours(uint32_t ANumeroCours, G AGenre, const TypeDomaine& ADomaine,
                                                   TypePrecisionsDuCours& APrecisionsDuCours) const {
  TypeTableauIndices& tableau = APrecisionsDuCours.RessourcesPrecisees[AGenre];
  for (uint32_t n : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenre, ADomaine))
    Ajouter(tableau, n);
}

void TRequetesPrecisions::AjouterGroupesEtLeursClasses(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       TypePrecisionsDuCours& APrecisionsDuCours) const {
  TypeTableauDeRessources& r = APrecisionsDuCours.RessourcesPrecisees;
  AjouterRessourcesDuCours(ANumeroCours, G::Groupe, ADomaine, APrecisionsDuCours);
  // a class or part reached through a group of the record is not reported again
  EnsembleGenreRessource composantes;
  for (uint32_t groupe : r[G::Groupe])
    for (const TypeGenreRessourceEtNumero& c : FXiRelationGroupeComposante->ListeComposantesDuGroupe(groupe))
      composantes.Add(c);
  for (G genre : {G::Classe, G::PartieDivision})
    for (uint32_t n : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, genre, ADomaine))
      if (!composantes.Contains(GenreEtNumero(genre, n))) Ajouter(r[genre], n);
}

void TRequetesPrecisions::AjouterSitesDesSalles(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                TypePrecisionsDuCours& APrecisionsDuCours) const {
  TypeTableauIndices& sites = APrecisionsDuCours.AutresPrecisions[RP::RP_Site];
  for (uint32_t salle : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::Salle, ADomaine))
    Ajouter(sites, FXiSalle->Get(salle).NumeroSite);
}

bool TRequetesPrecisions::EstAlternanceStandardDuCours(const TypeCours& ACours, uint32_t ANumeroAlternance) const {
  if (!(ACours.DomainePotentiel == DomaineComplet)) return false;
  const auto standard = [this](OCA AOrigine) { return FXiAlternance->GetAlternanceStd(AOrigine); };
  using enum TypeGenrePeriode;
  return (ACours.Periode == SemaineAB && ANumeroAlternance == standard(OCA::OCA_Pre_H)) ||
         (ACours.Periode != SemaineAB && ANumeroAlternance == standard(OCA::OCA_Pre_Q)) ||
         (ACours.Periode == SemaineA && ANumeroAlternance == standard(OCA::OCA_Pre_Q1)) ||
         (ACours.Periode == SemaineB && ANumeroAlternance == standard(OCA::OCA_Pre_Q2));
}

// --- the routines by the kind of the relation's resource

void TRequetesPrecisions::PrecisionsDeRelationProfesseur(uint32_t ANumeroRelation, RP AGenreRecherchePrecision,
                                                         TypePrecisionsDuCours& P, const TypeDomaine& ADomaine,
                                                         uint32_t /*ANumeroProfesseur*/, uint32_t ANumeroCours) const {
  const TypeRelationCoursRessource* lue = FXiRelationCoursRessource->Contenu(ANumeroRelation);
  if (!lue) return;
  const TypeRelationCoursRessource relation = *lue;
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  const TypeDomaine domaine = relation.DomaineRelation * ADomaine;
  TypeTableauIndices* autres = AGenreRecherchePrecision >= RP::RP_Matiere ? &P.AutresPrecisions[AGenreRecherchePrecision]
                                                                           : nullptr;
  switch (AGenreRecherchePrecision) {
    case RP::RP_Professeur: break;
    case RP::RP_Groupe:
    case RP::RP_Classe:
      // a child course's teachers keep the group name of their father
      if (cours.Parente != TypeParenteCours::CoursFils) P.NomDuGroupe = relation.NomGroupe;
      if (AGenreRecherchePrecision == RP::RP_Groupe)
        AjouterRessourcesDuCours(ANumeroCours, G::Groupe, domaine, P);
      else
        AjouterGroupesEtLeursClasses(ANumeroCours, domaine, P);
      P.SiPrecision = false;
      break;
    case RP::RP_Salle:
      AjouterRessourcesDuCours(ANumeroCours, G::Salle, domaine, P);
      P.SiPrecision = false;
      break;
    case RP::RP_Matiere:
      if (const uint32_t m = FXiRelationCoursRessource->NumeroMatiereDeLaRelationCoursRessourceNumero(ANumeroRelation)) {
        Ajouter(*autres, m);
        P.SiPrecision = relation.NumeroMatiere != FXiMatiere->NumeroArticleVide();
      }
      break;
    case RP::RP_Ponderation:
      if (const uint32_t p =
              FXiRelationCoursRessource->NumeroPonderationDeLaRelationCoursRessourceNumero(ANumeroRelation)) {
        Ajouter(*autres, p);
        P.SiPrecision = relation.NumeroPonderation != 0;
      }
      break;
    case RP::RP_Alternance: {
      if (cStatutsSansAlternance.Contient(cours.StatutCours)) break;
      const uint32_t a = FXiRelationCoursRessource->NumeroAlternanceDeLaRelationCoursRessourceNumero(ANumeroRelation);
      if (a == 0 || EstAlternanceStandardDuCours(cours, a)) break;
      Ajouter(*autres, a);
      P.SiPrecision = relation.NumeroAlternance != FXiAlternance->GetAlternanceStd(OCA::OCA_Vide);
      break;
    }
    case RP::RP_Site:
      if (cours.NumeroSite != 0) Ajouter(*autres, cours.NumeroSite);
      AjouterSitesDesSalles(ANumeroCours, domaine, P);
      P.SiPrecision = FParametresSite->FGenreActivation != TypeGenreActivation::Aucune;
      break;
    case RP::RP_LibelleCours:
      if (cours.NumeroLibelle != 0) Ajouter(*autres, cours.NumeroLibelle);
      break;
  }
}

void TRequetesPrecisions::PrecisionsDeRelationGroupeOuClasse(uint32_t ANumeroRelation, RP AGenreRecherchePrecision,
                                                             TypePrecisionsDuCours& P, const TypeDomaine& ADomaine,
                                                             uint32_t ANumeroCours) const {
  P.SiPrecision = false;
  const TypeRelationCoursRessource relation = FXiRelationCoursRessource->Get(ANumeroRelation);
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  const TypeDomaine domaine = relation.DomaineRelation * ADomaine;
  switch (AGenreRecherchePrecision) {
    case RP::RP_Professeur: AjouterRessourcesDuCours(ANumeroCours, G::Professeur, domaine, P); break;
    case RP::RP_Groupe: AjouterRessourcesDuCours(ANumeroCours, G::Groupe, domaine, P); break;
    case RP::RP_Classe: break;
    case RP::RP_Salle: AjouterRessourcesDuCours(ANumeroCours, G::Salle, domaine, P); break;
    case RP::RP_Matiere: Ajouter(P.AutresPrecisions[RP::RP_Matiere], cours.NumeroMatiere); break;
    case RP::RP_Ponderation: Ajouter(P.AutresPrecisions[RP::RP_Ponderation], cours.NumeroPonderation); break;
    case RP::RP_Alternance:
      if (!EstAlternanceStandardDuCours(cours, cours.NumeroAlternance))
        Ajouter(P.AutresPrecisions[RP::RP_Alternance], cours.NumeroAlternance);
      break;
    case RP::RP_Site:
      if (cours.NumeroSite != 0) Ajouter(P.AutresPrecisions[RP::RP_Site], cours.NumeroSite);
      AjouterSitesDesSalles(ANumeroCours, domaine, P);
      P.SiPrecision = FParametresSite->FGenreActivation != TypeGenreActivation::Aucune;
      break;
    case RP::RP_LibelleCours:
      if (cours.NumeroLibelle != 0) Ajouter(P.AutresPrecisions[RP::RP_LibelleCours], cours.NumeroLibelle);
      break;
  }
}

void TRequetesPrecisions::PrecisionsDeRelationSalle(uint32_t ANumeroRelation, RP AGenreRecherchePrecision,
                                                    TypePrecisionsDuCours& P, const TypeDomaine& ADomaine,
                                                    uint32_t ANumeroSalle, uint32_t ANumeroCours) const {
  P.SiPrecision = false;
  const TypeRelationCoursRessource relation = FXiRelationCoursRessource->Get(ANumeroRelation);
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  const TypeDomaine domaine = relation.DomaineRelation * ADomaine;
  switch (AGenreRecherchePrecision) {
    case RP::RP_Professeur: AjouterRessourcesDuCours(ANumeroCours, G::Professeur, domaine, P); break;
    case RP::RP_Groupe: break;
    case RP::RP_Classe: AjouterGroupesEtLeursClasses(ANumeroCours, domaine, P); break;
    case RP::RP_Salle: break;
    case RP::RP_Matiere: Ajouter(P.AutresPrecisions[RP::RP_Matiere], cours.NumeroMatiere); break;
    case RP::RP_Ponderation: Ajouter(P.AutresPrecisions[RP::RP_Ponderation], cours.NumeroPonderation); break;
    case RP::RP_Alternance:
      if (!EstAlternanceStandardDuCours(cours, cours.NumeroAlternance))
        Ajouter(P.AutresPrecisions[RP::RP_Alternance], cours.NumeroAlternance);
      break;
    case RP::RP_Site:
      // the course's own site wins over its room's
      if (cours.NumeroSite != 0)
        Ajouter(P.AutresPrecisions[RP::RP_Site], cours.NumeroSite);
      else if (const uint32_t site = FXiSalle->Get(ANumeroSalle).NumeroSite)
        Ajouter(P.AutresPrecisions[RP::RP_Site], site);
      break;
    case RP::RP_LibelleCours:
      if (cours.NumeroLibelle != 0) Ajouter(P.AutresPrecisions[RP::RP_LibelleCours], cours.NumeroLibelle);
      break;
  }
}

void TRequetesPrecisions::PrecisionsDeRelation(uint32_t ANumeroRelation, G AGenreRessource, uint32_t ANumeroRessource,
                                               uint32_t ANumeroCours, RP AGenreRecherchePrecision,
                                               const TypeDomaine& ADomaine, TypePrecisionsDuCours& P) const {
  switch (AGenreRessource) {
    case G::Professeur:
      PrecisionsDeRelationProfesseur(ANumeroRelation, AGenreRecherchePrecision, P, ADomaine, ANumeroRessource,
                                     ANumeroCours);
      break;
    case G::Groupe:
    case G::Classe:
    case G::PartieDivision:
      PrecisionsDeRelationGroupeOuClasse(ANumeroRelation, AGenreRecherchePrecision, P, ADomaine, ANumeroCours);
      break;
    case G::Salle:
      PrecisionsDeRelationSalle(ANumeroRelation, AGenreRecherchePrecision, P, ADomaine, ANumeroRessource,
                                ANumeroCours);
      break;
  }
}

// --- searches

void TRequetesPrecisions::ChercherPrecisionsDeLaRessource(uint32_t ANumeroRessource, G AGenreRessource, bool& AExiste,
                                                          TypePrecisionsDuCours& P, const TypeDomaine& ADomaine,
                                                          uint32_t ANumeroCours,
                                                          RP AGenreRecherchePrecision) const {
  const TCardinalDynArray relations = FXiRelationCoursRessource->NumerosArticlesDuCoursDeRessource(
      ANumeroCours, AGenreRessource, ANumeroRessource, ADomaine);
  if (relations.empty()) return;
  AExiste = true;
  P.NomDuGroupe = TypeChaineCourte16();
  P.SiPrecision = false;
  PrecisionsDeRelation(relations.front(), AGenreRessource, ANumeroRessource, ANumeroCours, AGenreRecherchePrecision,
                       ADomaine, P);
}

void TRequetesPrecisions::ChercherPrecisionsDuCours(RP AGenreRecherchePrecision, uint32_t ANumeroCours,
                                                    uint32_t ANumeroRessource, G AGenreRessource,
                                                    const TypeDomaine& ADomaine, TypePrecisionsDuCours& P,
                                                    bool AOuvrirNouvellesPrecisions) const {
  bool existe = false;
  if (AOuvrirNouvellesPrecisions) InitialiserPrecisionsDuCours(P);
  const ListeGenreRessource liees =
      FRequetesRessources->ListeRessourcesLiees(AGenreRessource, ANumeroRessource, AGenreRessource == G::Classe,
                                                AGenreRessource == G::PartieDivision, false, false);
  for (const TypeGenreRessourceEtNumero& r : liees)
    ChercherPrecisionsDeLaRessource(r.Numero, r.Genre, existe, P, ADomaine, ANumeroCours, AGenreRecherchePrecision);
  if (existe || AGenreRecherchePrecision < RP::RP_Matiere) return;
  // no linked resource is in the course: the course speaks for itself
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  uint32_t valeur = 0;
  switch (AGenreRecherchePrecision) {
    case RP::RP_Matiere: valeur = cours.NumeroMatiere; break;
    case RP::RP_Ponderation: valeur = cours.NumeroPonderation; break;
    case RP::RP_Alternance: valeur = cours.NumeroAlternance; break;
    case RP::RP_Site: valeur = cours.NumeroSite; break;
    case RP::RP_LibelleCours: valeur = cours.NumeroLibelle; break;
    default: break;
  }
  Ajouter(P.AutresPrecisions[AGenreRecherchePrecision], valeur);
}

void TRequetesPrecisions::ChercherPrecisionsDuCoursPourLEleveNumero(uint32_t ANumeroEleve,
                                                                    RP AGenreRecherchePrecision,
                                                                    uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                    TypePrecisionsDuCours& P) const {
  InitialiserPrecisionsDuCours(P);
  const auto dansLeCours = [&](G AGenre, uint32_t ANumero) {
    return FRequetesRessources->LaRessourceNumeroDuGenreEstDansLeCoursNumero(AGenre, ANumero, ANumeroCours, ADomaine,
                                                                            true);
  };
  G genre = G::PartieDivision;
  uint32_t ressource = 0;
  for (uint32_t partie : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve))
    if (dansLeCours(G::PartieDivision, partie)) {
      ressource = partie;
      break;
    }
  if (ressource == 0) {
    const uint32_t classe = FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
    if (classe != 0 && dansLeCours(G::Classe, classe)) {
      genre = G::Classe;
      ressource = classe;
    }
  }
  if (ressource != 0)
    ChercherPrecisionsDuCours(AGenreRecherchePrecision, ANumeroCours, ressource, genre, ADomaine, P, false);
}

void TRequetesPrecisions::ChercherPrecisionsDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource,
                                                                             RP AGenreRecherchePrecision,
                                                                             const TypeDomaine& ADomaine,
                                                                             TypePrecisionsDuCours& P,
                                                                             bool AOuvrirNouvellesPrecisions) const {
  const TypeRelationCoursRessource relation = FXiRelationCoursRessource->Get(ANumeroRelationCoursRessource);
  if (AOuvrirNouvellesPrecisions) InitialiserPrecisionsDuCours(P);
  PrecisionsDeRelation(ANumeroRelationCoursRessource, relation.GenreRessource, relation.NumeroRessource,
                       relation.NumeroCours, AGenreRecherchePrecision, ADomaine, P);
}

// --- teaching teams

void TRequetesPrecisions::AjouterProfesseursDeLaRessourceDansCours(G AGenreRessource, uint32_t ANumeroRessource,
                                                                   const TypeDomaine& ADomaine, ListeCardinal& AListe,
                                                                   uint32_t ANumeroCours) const {
  TypePrecisionsDuCours precisions;
  ChercherPrecisionsDuCours(RP::RP_Professeur, ANumeroCours, ANumeroRessource, AGenreRessource, ADomaine, precisions,
                            true);
  for (uint32_t professeur : precisions.RessourcesPrecisees[G::Professeur])
    // a group of teachers is not a member of a team
    if (!AListe.Contains(professeur) && FXiProfesseur->Get(professeur).NombreDoccurences == 1)
      AListe.Add(professeur);
  LibererPrecisionsDuCours(precisions);
}

ListeCardinal TRequetesPrecisions::ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G AGenreRessource,
                                                                                       uint32_t ANumeroRessource,
                                                                                       const TypeDomaine& ADomaine) const {
  ListeCardinal equipe;
  for (uint32_t cours : FRequetesRessources->NumerosCoursDeRessourcesLieesNumeroDuGenre(
           AGenreRessource, ANumeroRessource, ADomaine, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal},
           TypeEnsembleParenteCours{TypeParenteCours::CoursPere}))
    AjouterProfesseursDeLaRessourceDansCours(AGenreRessource, ANumeroRessource, ADomaine, equipe, cours);
  equipe.Sort();
  return equipe;
}

TCardinalDynArray TRequetesPrecisions::EquipePedagogiqueDeClasses(const TCardinalDynArray& ATableauClasses,
                                                                  const TypeDomaine& ADomaine,
                                                                  uint32_t ASaufProfesseurNumero) const {
  EnsembleCardinal professeurs;
  for (uint32_t classe : ATableauClasses)
    for (uint32_t professeur : ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, classe, ADomaine))
      if (professeur != ASaufProfesseurNumero) professeurs.Add(professeur);
  return professeurs.Items();
}

}  // namespace kvo
