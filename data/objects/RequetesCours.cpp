#include "data/objects/RequetesCours.h"

#include <algorithm>

namespace kvo {

namespace {
using G = TypeGenreRessource;

void TrierSansDoublons(TCardinalDynArray& A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
}
bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}
}  // namespace

uint32_t TRequetesCours::SemainesTravaillees(const TypeDomaine& ADomaine) const {
  const int32_t n = FParametresAnnee->NbSemainesTravaillees(ADomaine * DomaineComplet);
  return n > 0 ? uint32_t(n) : 0;
}

TypeDuree TRequetesCours::DureeCours(const TypeCours& ACours) const {
  return FParametresGrille->NombrePlacesEnDuree(ACours.Duree);
}

TypeDuree TRequetesCours::DureeCoursNumero(uint32_t ANumeroCours) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  return c ? DureeCours(*c) : TypeDuree();
}

uint32_t TRequetesCours::CalculerNombreSemainesMaxDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  const uint32_t n = SemainesTravaillees(ACours.DomainePotentiel * ADomaine);
  return ACours.Periode == TypeGenrePeriode::SemaineAB ? n : (n + 1) / 2;
}

uint32_t TRequetesCours::CalculerNombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  return EstPlace(ACours) ? SemainesTravaillees(ACours.DomaineCours * ADomaine)
                          : CalculerNombreSemainesMaxDuCours(ACours, ADomaine);
}

uint32_t TRequetesCours::CalculerNombreSemainesDuCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  return c ? CalculerNombreSemainesDuCours(*c, ADomaine) : 0;
}

uint32_t TRequetesCours::CalculerNombreSemainesMaxDuCoursNumero(uint32_t ANumeroCours,
                                                                const TypeDomaine& ADomaine) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  return c ? CalculerNombreSemainesMaxDuCours(*c, ADomaine) : 0;
}

TCardinalDynArray TRequetesCours::NumerosClassesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
  TCardinalDynArray r = FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::Classe, ADomaine);
  for (uint32_t p : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::PartieDivision, ADomaine))
    if (const TypePartieDeClasse* partie = FXiPartieDeClasse->Contenu(p)) r.push_back(partie->NumeroClasse);
  TrierSansDoublons(r);
  return r;
}

bool TRequetesCours::LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(uint32_t ANumeroCours,
                                                                          uint32_t ANumeroEtablissement) const {
  for (uint32_t c : NumerosClassesDeCoursNumero(ANumeroCours, DomaineComplet))
    if (FXiClasse->NumeroEtablissementDeClasseNumero(c) == ANumeroEtablissement) return true;
  return false;
}

bool TRequetesCours::LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(uint32_t ANumeroProfesseur,
                                                                           uint32_t ANumeroEtablissement) const {
  if (ANumeroProfesseur == FXiProfesseur->NumeroArticleVide() ||
      ANumeroProfesseur == FXiProfesseur->NumeroProfesseurNonDesigne())
    return false;
  for (uint32_t c : FXiRelationCoursRessource->NumerosCoursDeRessource(
           G::Professeur, ANumeroProfesseur, {TypeStatutCours::EnseignementNormal}, DomaineComplet, {}, false))
    if (LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(c, ANumeroEtablissement)) return true;
  return false;
}

bool TRequetesCours::LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(uint32_t ANumeroCoursPere,
                                                                                const TypeDomaine& ADomaine) const {
  using enum TypeGenreGenerationAutomatiquePartie;
  for (uint32_t fils : FXiCours->ListeFils(ANumeroCoursPere))
    for (uint32_t p : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(fils, G::PartieDivision, ADomaine))
      if (const TypePartieDeClasse* partie = FXiPartieDeClasse->Contenu(p)) {
        const TypeGenreGenerationAutomatiquePartie g = partie->GenerationAutomatique;
        if (g != GAPDedoublement && g != GAPUnTiersDeuxTiers && g != GAPFillesGarcons) return true;
      }
  return false;
}

bool TRequetesCours::LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(uint32_t ANumeroCours,
                                                                   uint32_t ANumeroPeriodeCalendrier) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  return c && FXiRelationAlternancePeriodeCalendrierCalendrier->LaPeriodeCalendrierAppartientAucalendrier(
                  ANumeroPeriodeCalendrier, c->NumeroCalendrier);
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourceSurMemeJourneeQue(
    G AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours, TDateTime ADateTime,
    const TypeEnsembleParenteCours& AParentesRefusees) const {
  TCardinalDynArray r;
  const int32_t a = FRequetesPlaces->DateEnPlaceAnnuelle(ADateTime);
  if (a < 0) return r;
  uint32_t semaine = 0;
  bool trouve = false;
  FRequetesPlaces->PlaceAnnuelleEnPlaceKvO(uint32_t(a), semaine, trouve);
  if (!trouve || !TypeDomaine::EstSemaine(int(semaine))) return r;
  TypeDomaine d;
  d.Inclure(int(semaine));
  const double jour = ADateTime.Trunc();
  for (uint32_t c : FXiRelationCoursRessource->NumerosCoursDeRessource(AGenreRessource, ANumeroressource, AStatutsCours,
                                                                       d, AParentesRefusees, false)) {
    const TypeCours& cours = *FXiCours->Contenu(c);
    if (!cours.DomaineCours.Contient(int(semaine))) continue;
    if (FRequetesPlaces->PlaceKvoEnDate(FXiCours->PlaceVraie(cours), semaine).Trunc() == jour) r.push_back(c);
  }
  return r;
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourceSurMemeJourneeQue(
    G AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours, uint32_t ANumeroCours,
    uint32_t ANumeroSemaine, const TypeEnsembleParenteCours& AParentesRefusees) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  if (!c || !TypeDomaine::EstSemaine(int(ANumeroSemaine))) return {};
  return NumerosCoursDeRessourceSurMemeJourneeQue(
      AGenreRessource, ANumeroressource, AStatutsCours,
      FRequetesPlaces->PlaceKvoEnDate(FXiCours->PlaceVraie(*c), ANumeroSemaine), AParentesRefusees);
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourcesLieesSurMemeJourneeQue(
    G AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours, TDateTime ADateTime,
    const TypeEnsembleParenteCours& AParentesRefusees) const {
  TCardinalDynArray r;
  for (const TypeGenreRessourceEtNumero& l :
       FRequetesRessource->ListeRessourcesLiees(AGenreRessource, ANumeroressource, true, true, false, false)) {
    const TCardinalDynArray c =
        NumerosCoursDeRessourceSurMemeJourneeQue(l.Genre, l.Numero, AStatutsCours, ADateTime, AParentesRefusees);
    r.insert(r.end(), c.begin(), c.end());
  }
  TrierSansDoublons(r);
  return r;
}

TCardinalDynArray TRequetesCours::ListeDesSitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       bool AAjouterSiteCoursSiImpose) const {
  TCardinalDynArray r;
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  if (!c) return r;
  for (uint32_t s : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::Salle,
                                                                              c->DomainePotentiel * ADomaine))
    if (const TypeSalle* salle = FXiSalle->Contenu(s))
      if (salle->NumeroSite != 0) r.push_back(salle->NumeroSite);
  if (AAjouterSiteCoursSiImpose && c->NumeroSite != 0) r.push_back(c->NumeroSite);
  TrierSansDoublons(r);
  return r;
}

TypeDuree TRequetesCours::CalculerDureeAlterneeDuCours(uint32_t ANumeroCours, TypeDuree ADuree,
                                                       const TypeDomaine& ADomaineReference,
                                                       const TypeDomaine& ADomaineIntersection,
                                                       int32_t ANumeroAlternance) const {
  const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
  if (!cours) return TypeDuree();
  const uint32_t alternance = ANumeroAlternance < 0 ? cours->NumeroAlternance : uint32_t(ANumeroAlternance);
  const TypeAlternance* alt = FXiAlternance->Contenu(alternance);
  double n = alt ? alt->Numerateur : 0;
  const TypeDomaine potentiel = cours->DomainePotentiel;
  const TypeDomaine retenu = potentiel * ADomaineReference * ADomaineIntersection;
  double c = 0, r = 0, e = 0;
  if (n > 0) {
    const uint32_t cal = cours->NumeroCalendrier;
    c = FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(potentiel, cal);
    r = FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(retenu, cal);
    e = FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(ADomaineReference, cal);
  }
  if (n > 0 && e > 0 && c == r) {
    c = r = 1;
  } else if (n == 0 || c == 0 || r == 0 || e == 0) {
    n = CalculerNombreSemainesMaxDuCours(*cours, DomaineComplet);
    c = SemainesTravaillees(potentiel);
    r = SemainesTravaillees(retenu);
    e = SemainesTravaillees(ADomaineReference);
  }
  if (c == 0 || e == 0) return TypeDuree();
  return ((ADuree * n) / c * r) / e;
}

TypeDuree TRequetesCours::DureeDEnseignementDuCoursNumero(uint32_t ANumeroCours,
                                                          const TypeDomaine& ADomaineReference) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  if (!c) return TypeDuree();
  const auto duree = [&](uint32_t ACours) {
    return CalculerDureeAlterneeDuCours(ACours, DureeCoursNumero(ACours), ADomaineReference, DomaineComplet, -1);
  };
  if (c->Parente != TypeParenteCours::CoursPere) return duree(ANumeroCours);
  TypeDuree total;
  for (uint32_t fils : FXiCours->ListeFils(ANumeroCours)) total += duree(fils);
  return total;
}

TypeDomaine TRequetesCours::DomaineTraitementDuCours(const TypeCours& AContenuCours, const TypeDomaine& ADomaine,
                                                     bool AModeAutomatique, bool ASaufDomaineCloture) const {
  switch (AContenuCours.StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence: return AContenuCours.DomaineCours * ADomaine;
    default: break;
  }
  TypeDomaine r = !AContenuCours.Fractionnable && AModeAutomatique ? AContenuCours.DomainePotentiel * DomaineComplet
                                                                    : AContenuCours.DomainePotentiel * ADomaine;
  if (ASaufDomaineCloture) r -= FRequetesDomaines->DomaineClotureDuCalendrier(AContenuCours.NumeroCalendrier);
  return FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(r, AContenuCours.NumeroCalendrier);
}

TypeDomaine TRequetesCours::DomaineTraitementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         bool AModeAutomatique, bool ASaufDomaineCloture) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  return c ? DomaineTraitementDuCours(*c, ADomaine, AModeAutomatique, ASaufDomaineCloture) : TypeDomaine();
}

}  // namespace kvo
