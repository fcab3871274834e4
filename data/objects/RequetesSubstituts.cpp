#include "data/objects/RequetesSubstituts.h"

#include <algorithm>
#include <iterator>

#include "core/objects/MethodesDomaine.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
using enum TypeDifferenceSubstitut;
using enum TypeComparaisonSubstitut;

constexpr TypeRegleComparaisonSubstitut cReglesComparaison[] = {
    {{dsOrphelin}, dsOrphelin, csSubstitutOrphelin, csSubstitutOrphelin},
    {{dsPlacesIncluses, dsDomaineInclus, dsMemesRessources, dsMemeMatiere},
     dsMemesPlacesExactes,
     csSubstitutMaintenuIdentique,
     csSubstitutMaintenu},
    {{dsMemesRessources, dsMemeMatiere}, dsMemeDuree, csSubstitutDeplace, csSubstitutMemesRessources},
    {{dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus, dsAvecProfsInclus, dsAvecElevesInclus,
      dsAvecSallesIncluses},
     dsMemesPlacesExactes,
     csSubstitutRessourceAbsente,
     csSubstitutRessourceAbsente},
    {{dsAvecElevesInclus}, dsMemesPlacesExactes, csSubstitutRemplaceIdentique, csSubstitutRemplace},
    {{}, dsMemesPlacesExactes, csSubstitutModifie, csSubstitutModifie},
};

bool PlaceCouverte(const TypePlaceEtDuree& APlaceEtDuree, uint32_t APlace) {
  return APlaceEtDuree.Place <= APlace && uint64_t(APlace) < uint64_t(APlaceEtDuree.Place) + APlaceEtDuree.Duree;
}
}  // namespace

// --- comparison with the initial course

std::span<const TypeRegleComparaisonSubstitut> TRequetesSubstituts::ReglesComparaison() { return cReglesComparaison; }

TypeComparaisonSubstitut TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(
    TypeDifferencesSubstitut ADiff) {
  for (const TypeRegleComparaisonSubstitut& r : cReglesComparaison)
    if (r.Requises <= ADiff) return ADiff.Contient(r.Decisive) ? r.Avec : r.Sans;
  return csSubstitutModifie;  // the last rule requires nothing: never reached
}

TypeEnsemblesRessources TRequetesSubstituts::Ressources(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
  return FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(ANumeroCours, ADomaine, false, false);
}

TypeDifferencesSubstitut TRequetesSubstituts::ComparerSubstitutEtCoursInitial(
    uint32_t ANumeroSubstitut, const TypeDomaine& ADomaineRessources) const {
  const uint32_t initial = FXiRelationCoursSubstitut->NumeroCoursRemplace(ANumeroSubstitut);
  if (initial == 0) return {dsOrphelin};
  const TypeCours s = FXiCours->Get(ANumeroSubstitut), i = FXiCours->Get(initial);
  const TypeEnsemblesRessources S = Ressources(ANumeroSubstitut, ADomaineRessources);
  const TypeEnsemblesRessources I =
      Ressources(initial, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ANumeroSubstitut));
  TypeDifferencesSubstitut r;
  if (s.Duree == i.Duree) r.Inclure(dsMemeDuree);
  // Cardinal ends, as the stored places are compared
  const uint32_t debutS = s.Place, finS = s.Place + s.Duree - 1;
  const uint32_t debutI = FXiCours->PlaceVraie(i), finI = debutI + i.Duree - 1;
  if (debutI == debutS && finI == finS) r += {dsMemesPlacesExactes, dsPlacesIncluses};
  else if (debutI <= debutS && finI >= finS) r.Inclure(dsPlacesIncluses);
  else if (debutI >= debutS && finI <= finS) r.Inclure(dsPlacesIncluant);
  if (s.DomaineCours <= i.DomaineCours) r.Inclure(dsDomaineInclus);
  if (s.NumeroMatiere == i.NumeroMatiere) r.Inclure(dsMemeMatiere);
  // groups are never compared: two substitutes differing only there keep the same resources
  if (S[G::Classe] == I[G::Classe] && S[G::PartieDivision] == I[G::PartieDivision]) {
    r += {dsMemesEleves, dsAvecElevesInclus, dsElevesEnCommun};
    if (S[G::Professeur] == I[G::Professeur] && S[G::Salle] == I[G::Salle])
      r += {dsMemesRessources, dsAvecProfsInclus, dsMemesProfs, dsMemesSalles, dsAvecSallesIncluses};
  } else if (S[G::Classe].Count() > 0 || S[G::PartieDivision].Count() > 0) {
    if (S[G::Classe] <= I[G::Classe] && S[G::PartieDivision] <= I[G::PartieDivision])
      r += {dsAvecElevesInclus, dsElevesEnCommun};
    else if ((I[G::Classe] * S[G::Classe]).Count() > 0 || (I[G::PartieDivision] * S[G::PartieDivision]).Count() > 0)
      r.Inclure(dsElevesEnCommun);
  }
  if (r.Contient(dsMemesRessources)) return r;
  const EnsembleCardinal &profsS = S[G::Professeur], &profsI = I[G::Professeur];
  if (profsS == profsI) r += {dsMemesProfs, dsAvecProfsInclus};
  else if (profsS.Count() > 0 && profsS <= profsI) r.Inclure(dsAvecProfsInclus);
  if (S[G::Salle] == I[G::Salle]) r += {dsMemesSalles, dsAvecSallesIncluses};
  else if (S[G::Salle].Count() > 0 && S[G::Salle] <= I[G::Salle]) r.Inclure(dsAvecSallesIncluses);
  if (profsS.Count() == profsI.Count() && (profsS - profsI).Count() == 1 && (profsI - profsS).Count() == 1)
    r.Inclure(dsRemplacementSimple);
  return r;
}

bool TRequetesSubstituts::LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(uint32_t ANumeroSubstitut,
                                                                         const TypeDomaine& ADomaine) const {
  if (FXiCours->Get(ANumeroSubstitut).StatutCours != TypeStatutCours::EnseignementRemplacement) return false;
  return DifferencesSubstitut2ComparaisonSubstitut(ComparerSubstitutEtCoursInitial(ANumeroSubstitut, ADomaine)) ==
         csSubstitutMaintenu;
}

TCardinalDynArray TRequetesSubstituts::NumerosSubstitutsPourCoursNumeroSurDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeFiltresCoursSubstituts AFiltre) const {
  TCardinalDynArray r = FXiRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(
      ANumeroCours, ADomaine);
  if (AFiltre.EstVide()) return r;
  std::erase_if(r, [&](uint32_t s) {
    if (AFiltre.Contient(TypeFiltreCoursSubstituts::fcsIgnorerMaintenus) &&
        LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(s, ADomaine))
      return true;
    return AFiltre.Contient(TypeFiltreCoursSubstituts::fcsIgnorerPermanence) &&
           FXiCours->Get(s).StatutCours == TypeStatutCours::EnseignementPermanence;
  });
  return r;
}

// --- tests at a place

template <class Test>
bool TRequetesSubstituts::TestSubstitutsALaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                 bool AAuSensStrict, uint32_t APlace, Test APasse) const {
  bool r = false;
  for (uint32_t s : NumerosSubstitutsPourCoursNumeroSurDomaine(ANumeroCours, ADomaine,
                                                                {TypeFiltreCoursSubstituts::fcsIgnorerMaintenus})) {
    if (APlace != cToutePlace && !PlaceCouverte(FXiCours->PlaceVraieEtDuree(s), APlace)) continue;
    if (APasse(s)) r = true;
    else if (AAuSensStrict) return false;
  }
  return r;
}

bool TRequetesSubstituts::LeCoursNumeroEstEnPermanenceSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                  bool AAuSensStrict, uint32_t APlace) const {
  return TestSubstitutsALaPlace(ANumeroCours, ADomaine, AAuSensStrict, APlace, [&](uint32_t s) {
    return FXiCours->Get(s).StatutCours == TypeStatutCours::EnseignementPermanence;
  });
}

bool TRequetesSubstituts::LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(uint32_t ANumeroCours,
                                                                              const TypeDomaine& ADomaine,
                                                                              bool AAuSensStrict,
                                                                              uint32_t APlace) const {
  return TestSubstitutsALaPlace(ANumeroCours, ADomaine, AAuSensStrict, APlace, [&](uint32_t s) {
    const TypeDifferencesSubstitut d = ComparerSubstitutEtCoursInitial(s, ADomaine);
    return d.Contient(dsMemesEleves) && d.Contient(dsAvecProfsInclus) && !d.Contient(dsMemesRessources);
  });
}

bool TRequetesSubstituts::LeCoursNumeroEstMaintenuSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                              bool AAuSensStrict, uint32_t APlace) const {
  return TestSubstitutsALaPlace(ANumeroCours, ADomaine, AAuSensStrict, APlace, [&](uint32_t s) {
    const TypeDifferencesSubstitut d = ComparerSubstitutEtCoursInitial(s, ADomaine);
    return d.Contient(dsMemeMatiere) && d.Contient(dsAvecElevesInclus) && d.Contient(dsAvecProfsInclus) &&
           !d.Contient(dsMemesRessources);
  });
}

// --- replacing teachers

bool TRequetesSubstituts::LeSubstitutNumeroEstDeplace(uint32_t ANumeroSubstitut) const {
  const uint32_t initial = FXiRelationCoursSubstitut->NumeroCoursRemplace(ANumeroSubstitut);
  const TypeCours* i = FXiCours->Contenu(initial);
  const TypeCours* s = FXiCours->Contenu(ANumeroSubstitut);
  if (!i || !s) return false;
  if (!(s->DomaineCours <= FXiCours->DomaineCoursDeCoursNumero(initial))) return true;
  const uint32_t placeI = FXiCours->PlaceVraie(*i);
  return s->Place < placeI || uint64_t(s->Place) + s->Duree > uint64_t(placeI) + i->Duree;
}

bool TRequetesSubstituts::LeProfEstRemplacantDansSubstitut(
    uint32_t AProf, uint32_t ASubstitut, const TypeDomaine& ADomaine,
    TypeDeterminationRemplacement ADeterminationRemplacement) const {
  using enum TypeDeterminationRemplacement;
  const TypeCours* s = FXiCours->Contenu(ASubstitut);
  if (!s) return false;
  if (!FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, AProf, ASubstitut,
                                                                        s->DomaineCours * ADomaine, false))
    return false;
  const uint32_t initial = FXiRelationCoursSubstitut->NumeroCoursRemplace(ASubstitut);
  if (!FXiCours->Existe(initial)) return false;
  const TypeEnsemblesRessources I =
      Ressources(initial, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ASubstitut));
  const TypeEnsemblesRessources S = Ressources(ASubstitut, ADomaine);
  if (ADeterminationRemplacement == drRemplacantsSimplesSeulement &&
      (S[G::Professeur].Count() != I[G::Professeur].Count() || (S[G::Professeur] - I[G::Professeur]).Count() != 1))
    return false;
  if ((I[G::Classe].Count() > 0 || I[G::PartieDivision].Count() > 0) &&
      !FRequetesRessource->ClasseOuPartiePresenteDans(I, S))
    return false;
  if (!I[G::Professeur].Contains(AProf)) return true;
  return ADeterminationRemplacement == drProfsNouveauxOuDeplacesSontRemplacants &&
         LeSubstitutNumeroEstDeplace(ASubstitut) && S[G::Professeur].Contains(AProf);
}

void TRequetesSubstituts::AjouterRemplacementsPourProf(uint32_t AProf, TDateTime ADateDebut, TDateTime ADateFin,
                                                       TypeDeterminationRemplacement ADeterminationRemplacement,
                                                       bool ACompterUniquementSurAbsences,
                                                       TAssociationCardinalDomaine* AAssoSubstitutDomaine) const {
  using enum TypeStatutCours;
  if (!AAssoSubstitutDomaine) return;
  const TypeDomaine D =
      TMethodesDomaine::CreerDepuisDates(ADateDebut, ADateFin, FParametresAnnee->FDateDebutPremiereSemaine);
  TCardinalDynArray substituts = FXiRelationCoursRessource->NumerosCoursDeRessource(
      G::Professeur, AProf, {EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence}, D, {}, false);
  std::erase_if(substituts,
                [&](uint32_t s) { return !LeProfEstRemplacantDansSubstitut(AProf, s, D, ADeterminationRemplacement); });
  for (uint32_t s : substituts) {
    const TypeCours cours = FXiCours->Get(s);
    TypeDomaine W = cours.DomaineCours * D * FXiRelationCoursRessource->DomaineDeRessourceDuCours(s, G::Professeur, AProf);
    if (ACompterUniquementSurAbsences && !W.EstVide()) {
      const TypeDomaine DS = FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(s);
      const TypeDomaine A = FXiAnnulationCours->DomaineAnnulationPourCauseAbsenceDeCoursNumero(
          FXiRelationCoursSubstitut->NumeroCoursRemplace(s));
      if ((cours.DomaineCours * DS).EstVide()) {
        if ((DS * A).EstVide()) W = DomaineVide;
      } else {
        W *= A;
      }
    }
    for (int semaine : W) {
      // the date of a place is its whole day
      const TDateTime date = FRequetesPlaces->PlaceKvoEnDate(cours.Place, uint32_t(semaine));
      if (ADateDebut <= date && date <= ADateFin) AAssoSubstitutDomaine->Inclure(s, semaine);
    }
  }
}

// --- cancellations

TypeDomaine TRequetesSubstituts::DomaineAnnulationCoursNumeroPourDomaine(uint32_t ANumeroCours,
                                                                        TypeCausesAnnulationCours AFiltre,
                                                                        const TypeDomaine& ADomaineFiltre) const {
  using enum TypeCauseAnnulationCours;
  static constexpr TypeCausesAnnulationCours cCausesDirectes{cacAbsence, cacManuelle, cacPourFairePlace,
                                                             cacTemporaire};
  TypeDomaine r;
  if (!(AFiltre * cCausesDirectes).EstVide())
    r += FXiAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(ANumeroCours, AFiltre);
  if (AFiltre.Contient(cacSubstitut))
    r += FXiRelationCoursSubstitut->DomaineSubstitutionDeCoursNormalNumero(ANumeroCours);
  if (AFiltre.Contient(cacSessionConseil))
    r += FRequetesSessionsConseil->DomaineAnnulationSurSessionConseilCoursNumero(ANumeroCours);
  if (AFiltre.Contient(cacConseilDeClasse))
    r += FRequetesConseils->DomaineAnnulationSurConseilDeClasseCoursNumero(ANumeroCours, ADomaineFiltre);
  if (AFiltre.Contient(cacJourFerie)) {
    const TypeCours* c = FXiCours->Contenu(ANumeroCours);
    if (c && c->StatutCours == TypeStatutCours::EnseignementNormal)
      r += FRequetesPlaces->DomaineOuPlaceKVOSurJourFerie(FXiCours->PlaceVraie(*c), c->DomaineCours);
  }
  return r;
}

TypeDomaine TRequetesSubstituts::DomaineAnnulationCoursNumero(uint32_t ANumeroCours,
                                                             TypeCausesAnnulationCours AFiltre) const {
  return DomaineAnnulationCoursNumeroPourDomaine(ANumeroCours, AFiltre, DomaineComplet);
}

bool TRequetesSubstituts::CoursEstAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   TypeCausesAnnulationCours AFiltre) const {
  // the weeks outside ADomaine do not change the answer: it filters the council step
  return !(DomaineAnnulationCoursNumeroPourDomaine(ANumeroCours, AFiltre, ADomaine) * ADomaine).EstVide();
}

bool TRequetesSubstituts::CoursEstAnnuleSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         TypeCausesAnnulationCours AFiltre) const {
  if (ADomaine.EstVide()) return true;
  return ADomaine <= DomaineAnnulationCoursNumeroPourDomaine(ANumeroCours, AFiltre, ADomaine);
}

TCardinalDynArray TRequetesSubstituts::ProfsAyantDisparuDansSubstitut(uint32_t ANoSubstitut,
                                                                     const TypeDomaine& ADomaine) const {
  const uint32_t initial = FXiRelationCoursSubstitut->NumeroCoursRemplace(ANoSubstitut);
  if (initial == 0) return {};
  const TCardinalDynArray avant = FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
      initial, G::Professeur, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ANoSubstitut));
  const TCardinalDynArray apres =
      FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANoSubstitut, G::Professeur, ADomaine);
  TCardinalDynArray r;
  std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(r));
  return r;
}

}  // namespace kvo
