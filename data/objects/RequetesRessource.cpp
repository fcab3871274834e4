#include "data/objects/RequetesRessource.h"

#include <algorithm>
#include <array>

namespace kvo {

namespace {
using G = TypeGenreRessource;

bool Ignoree(const TCardinalDynArray& ARelationsAIgnorer, uint32_t ANumero) {
  return std::find(ARelationsAIgnorer.begin(), ARelationsAIgnorer.end(), ANumero) != ARelationsAIgnorer.end();
}
}  // namespace

bool TRequetesRessource::Existe(G AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Professeur: return FXiProfesseur->Existe(ANumero);
    case G::Groupe: return FXiGroupe->Existe(ANumero);
    case G::Classe: return FXiClasse->Existe(ANumero);
    case G::PartieDivision: return FXiPartieDeClasse->Existe(ANumero);
    case G::Salle: return FXiSalle->Existe(ANumero);
  }
  return false;
}

uint32_t TRequetesRessource::NombreOccurrences(G AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Professeur: {
      const TypeProfesseur* p = FXiProfesseur->Contenu(ANumero);
      return p ? p->NombreDoccurences : 0;
    }
    case G::Salle: {
      const TypeSalle* s = FXiSalle->Contenu(ANumero);
      return s ? s->NombreDOccurences : 0;
    }
    default: return Existe(AGenre, ANumero) ? 1 : 0;
  }
}

bool TRequetesRessource::EstUnGroupeDeRessources(G AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Professeur: return FXiProfesseur->EstUnGroupeDeProfs(ANumero);
    case G::Salle: return FXiSalle->EstUnGroupeDeSalles(ANumero);
    default: return false;
  }
}

uint32_t TRequetesRessource::NumeroArticleVideDuGenre(G AGenreRessource) const {
  switch (AGenreRessource) {
    case G::Professeur: return FXiProfesseur->NumeroArticleVide();
    case G::Groupe: return FXiGroupe->NumeroArticleVide();
    case G::Classe: return FXiClasse->NumeroArticleVide();
    case G::PartieDivision: return FXiPartieDeClasse->NumeroArticleVide();
    case G::Salle: return FXiSalle->NumeroArticleVide();
  }
  return 0;
}

uint32_t TRequetesRessource::NumeroCalendrier(G AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Classe: {
      const TypeClasse* c = FXiClasse->Contenu(ANumero);
      return c ? c->NumeroCalendrier : 0;
    }
    case G::PartieDivision: {
      const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(ANumero);
      return p ? NumeroCalendrier(G::Classe, p->NumeroClasse) : 0;
    }
    case G::Groupe: {
      if (!FXiGroupe->Existe(ANumero)) return 0;
      const TCardinalDynArray composantes = FXiRelationGroupeComposante->NumerosArticlesDeGroupeNumero(ANumero);
      if (composantes.empty()) return 0;
      const TypeRelationGroupeComposante& c = *FXiRelationGroupeComposante->Contenu(composantes.front());
      // a component is a class or a part, never a group: no recursion through groups
      if (c.GenreComposante != G::Classe && c.GenreComposante != G::PartieDivision) return 0;
      return NumeroCalendrier(c.GenreComposante, c.NumeroComposante);
    }
    default: return 0;
  }
}

ListeGenreRessource TRequetesRessource::ListeRessourcesLiees(G AGenreRessource, uint32_t ANumeroRessource,
                                                             bool AAussiLesPartiesLiees, bool AAussiLaMere,
                                                             bool AAussiLesGroupes, bool AToutesLesSalles) const {
  ListeGenreRessource r;
  const auto ajouter = [&r](G AGenre, uint32_t ANumero) { r.Add(GenreEtNumero(AGenre, ANumero)); };
  switch (AGenreRessource) {
    case G::Professeur: ajouter(G::Professeur, ANumeroRessource); break;
    case G::Groupe:
      ajouter(G::Groupe, ANumeroRessource);
      if (AAussiLesPartiesLiees)
        for (uint32_t n : FXiRelationGroupeComposante->NumerosArticlesDeGroupeNumero(ANumeroRessource)) {
          const TypeRelationGroupeComposante& c = *FXiRelationGroupeComposante->Contenu(n);
          ajouter(c.GenreComposante, c.NumeroComposante);
        }
      break;
    case G::Classe:
      if (AAussiLesGroupes)
        for (uint32_t g : FXiRelationGroupeComposante->ListeGroupesDeComposante(G::Classe, ANumeroRessource))
          ajouter(G::Groupe, g);
      ajouter(G::Classe, ANumeroRessource);
      if (AAussiLesPartiesLiees)
        for (uint32_t p : FXiPartieDeClasse->NumerosArticlesDeClasseNumero(ANumeroRessource))
          ajouter(G::PartieDivision, p);
      break;
    case G::PartieDivision:
      if (AAussiLesGroupes)
        for (uint32_t g : FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, ANumeroRessource))
          ajouter(G::Groupe, g);
      if (AAussiLaMere)
        if (const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(ANumeroRessource))
          ajouter(G::Classe, p->NumeroClasse);
      ajouter(G::PartieDivision, ANumeroRessource);
      if (AAussiLesPartiesLiees)
        for (uint32_t p : FXiRelationPartiesDeClasse->ListePartiesLiees(ANumeroRessource))
          ajouter(G::PartieDivision, p);
      break;
    case G::Salle: {
      using enum TypeGenreSalle;
      const TypeGenresSalle genres = FXiRelationSalles->GenresSalle(ANumeroRessource);
      // single rooms, sub-groups and the single rooms of those
      const TypeGenresSalle toutes{GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe};
      if (genres == TypeGenresSalle{GS_SalleSimple}) {
        ajouter(G::Salle, ANumeroRessource);
        break;
      }
      if (AToutesLesSalles) {
        const uint32_t racine = FXiRelationSalles->NumeroSalleRacineDeSalleNumero(ANumeroRessource);
        ajouter(G::Salle, racine);
        for (uint32_t s : FXiRelationSalles->ListeSallesDeGroupeDeSallesNumero(racine, toutes)) ajouter(G::Salle, s);
        break;
      }
      if (AAussiLaMere && genres.Contient(GS_EstDansUnGroupe))
        ajouter(G::Salle, FXiRelationSalles->NumeroGroupeDeSalles(ANumeroRessource));
      if (AAussiLesPartiesLiees && (AAussiLaMere || genres.Contient(GS_Groupe))) {
        if (genres.Contient(GS_Groupe)) {
          ajouter(G::Salle, ANumeroRessource);
          for (uint32_t s : FXiRelationSalles->ListeSallesDeGroupeDeSallesNumero(ANumeroRessource, toutes))
            ajouter(G::Salle, s);
        } else {
          const uint32_t groupe = FXiRelationSalles->NumeroGroupeDeSalles(ANumeroRessource);
          for (uint32_t s : FXiRelationSalles->ListeSallesDeGroupeDeSallesNumero(groupe, toutes)) ajouter(G::Salle, s);
        }
        break;
      }
      ajouter(G::Salle, ANumeroRessource);
      break;
    }
  }
  return r;
}

TCardinalDynArray TRequetesRessource::NumerosAbsencesDeRessource(G AGenreRessource, uint32_t ANumeroRessource,
                                                                 TypeOrdreParcoursAbsence AOrdreParcoursAbsence,
                                                                 TypeOptionsParcoursAbsences AOptions) const {
  using enum TypeOptionParcoursAbsences;
  const ListeGenreRessource liees = ListeRessourcesLiees(
      AGenreRessource, ANumeroRessource,
      AOptions.Contient(opaAvecComposantes) && AGenreRessource != G::PartieDivision,
      AOptions.Contient(opaAvecClasseMere), false, false);
  TCardinalDynArray r;
  for (const TypeGenreRessourceEtNumero& l : liees) {
    const TCardinalDynArray a = FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(l.Numero, l.Genre);
    r.insert(r.end(), a.begin(), a.end());
  }
  const bool parDebut = AOrdreParcoursAbsence == TypeOrdreParcoursAbsence::opaParPlaceDebut;
  const auto cle = [&](uint32_t n) {
    const TypeAbsenceRessource& a = *FXiAbsenceRessource->Contenu(n);
    return std::tuple(uint8_t(a.GenreRessource), a.NumeroRessource, parDebut ? a.PlaceDebut : a.NumeroMotif,
                      parDebut ? a.NumeroMotif : a.PlaceDebut, n);
  };
  std::sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) { return cle(a) < cle(b); });
  // a resource listed twice (a room among its group's rooms) gives its absences once
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(G AGenreRessource, uint32_t ANumeroRessource,
                                                                       uint32_t APlaceDebut, uint32_t APlaceFin,
                                                                       bool AAvecClasseMere) const {
  for (uint32_t n : NumerosAbsencesDeRessource(AGenreRessource, ANumeroRessource,
                                               TypeOrdreParcoursAbsence::opaParMotif, {}))
    if (FXiAbsenceRessource->ContientPlaces(n, APlaceDebut, APlaceFin)) return true;
  if (AGenreRessource == G::PartieDivision && AAvecClasseMere)
    if (const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(ANumeroRessource))
      return LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(G::Classe, p->NumeroClasse, APlaceDebut, APlaceFin, false);
  return false;
}

TCardinalDynArray TRequetesRessource::NumerosCoursDeRessourcesLieesNumeroDuGenre(
    G AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, const TypeEnsembleStatut& AStatutsCours,
    const TypeEnsembleParenteCours& AParentesRefusees) const {
  TCardinalDynArray r;
  for (const TypeGenreRessourceEtNumero& l :
       ListeRessourcesLiees(AGenreRessource, ANumeroRessource, true, true, false, false)) {
    const TCardinalDynArray c = FXiRelationCoursRessource->NumerosCoursDeRessource(l.Genre, l.Numero, AStatutsCours,
                                                                                  ADomaine, AParentesRefusees, false);
    r.insert(r.end(), c.begin(), c.end());
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool TRequetesRessource::RelationNonIgnoreeDeRessourceDansCours(G AGenre, uint32_t ANumero, uint32_t& ANumeroRelation,
                                                                const TCardinalDynArray& ARelationsAIgnorer,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t ANumeroCours) const {
  for (uint32_t n : FXiRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ANumeroCours, AGenre, ANumero)) {
    const TypeRelationCoursRessource& r = *FXiRelationCoursRessource->Contenu(n);
    if ((r.DomaineRelation * ADomaine).EstVide() || Ignoree(ARelationsAIgnorer, n)) continue;
    ANumeroRelation = n;
    return true;
  }
  return false;
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstDansLeCoursNumero(uint32_t& ANoRelationResultat, G AGenreRessource,
                                                                      uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                                      const TypeDomaine& ADomaineDeReference,
                                                                      bool AAussiCoursFils,
                                                                      const TCardinalDynArray& ARelationsAIgnorer) const {
  ANoRelationResultat = 0;
  if (RelationNonIgnoreeDeRessourceDansCours(AGenreRessource, ANumeroRessource, ANoRelationResultat,
                                             ARelationsAIgnorer, ADomaineDeReference, ANumeroCours))
    return true;
  if (!AAussiCoursFils) return false;
  const ListeGenreRessource liees =
      ListeRessourcesLiees(AGenreRessource, ANumeroRessource, AGenreRessource == G::Classe,
                           AGenreRessource == G::PartieDivision, false, false);
  for (uint32_t fils : FXiCours->ListeFils(ANumeroCours))
    for (const TypeGenreRessourceEtNumero& l : liees)
      if (RelationNonIgnoreeDeRessourceDansCours(l.Genre, l.Numero, ANoRelationResultat, ARelationsAIgnorer,
                                                 ADomaineDeReference, fils))
        return true;
  ANoRelationResultat = 0;
  return false;
}

bool TRequetesRessource::EstRessourceLieeDe(G AGenre, uint32_t ARessource, uint32_t AAutreRessource) const {
  switch (AGenre) {
    case G::PartieDivision: return FXiRelationPartiesDeClasse->PartiesLiees(ARessource, AAutreRessource);
    case G::Salle:
      return ARessource != 0 && (FXiRelationSalles->NumeroGroupeDeSalles(AAutreRessource) == ARessource ||
                                 FXiRelationSalles->NumeroGroupeDeSallesRacine(AAutreRessource) == ARessource);
    default: return false;
  }
}

uint32_t TRequetesRessource::NombreDOccurencesNecessairesPourCoursNumero(G AGenreRessource, uint32_t ANumeroRessource,
                                                                         uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool AAvecRessourcesLiees) const {
  if (ADomaine.EstVide()) return 0;
  std::array<uint32_t, kDerniereSemaine + 1> compteurs{};
  uint32_t max = 0;
  for (uint32_t n : FXiRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ANumeroCours, AGenreRessource)) {
    const TypeRelationCoursRessource& r = *FXiRelationCoursRessource->Contenu(n);
    const TypeDomaine communes = r.DomaineRelation * ADomaine;
    if (communes.EstVide()) continue;
    if (r.NumeroRessource != ANumeroRessource &&
        !(AAvecRessourcesLiees && EstRessourceLieeDe(AGenreRessource, ANumeroRessource, r.NumeroRessource)))
      continue;
    for (int w : communes) max = std::max(max, ++compteurs[w]);
  }
  return max;
}

bool TRequetesRessource::ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(
    uint32_t& ANoRelationCoursRessourceTrouvee, G AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroCours,
    const TypeDomaine& ADomaine, bool AAvecGroupe, bool AIgnorerLesPartiesLiees, bool AUniquementDansCoursFils,
    const TCardinalDynArray& ARelationsAIgnorer) const {
  ANoRelationCoursRessourceTrouvee = 0;
  const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
  if (!cours) return false;
  bool parties, mere;
  if (AAvecGroupe) {
    parties = AGenreRessource != G::Salle && (AGenreRessource == G::Classe || !AIgnorerLesPartiesLiees);
    mere = AGenreRessource != G::Salle;
  } else {
    parties = AGenreRessource == G::Classe;
    mere = AGenreRessource == G::PartieDivision;
  }
  const ListeGenreRessource liees = ListeRessourcesLiees(AGenreRessource, ANumeroRessource, parties, mere, false, false);
  const TCardinalDynArray lesCours = cours->Parente == TypeParenteCours::CoursPere && AUniquementDansCoursFils
                                         ? FXiCours->ListeFils(ANumeroCours)
                                         : TCardinalDynArray{ANumeroCours};
  for (uint32_t c : lesCours)
    for (const TypeGenreRessourceEtNumero& l : liees)
      if (RelationNonIgnoreeDeRessourceDansCours(l.Genre, l.Numero, ANoRelationCoursRessourceTrouvee,
                                                 ARelationsAIgnorer, ADomaine, c))
        return true;
  ANoRelationCoursRessourceTrouvee = 0;
  return false;
}

bool TRequetesRessource::ClasseOuPartiePresenteDans(const TypeEnsemblesRessources& AClassesEtParties1,
                                                    const TypeEnsemblesRessources& AClassesEtParties2) const {
  const EnsembleCardinal& classes1 = AClassesEtParties1[G::Classe];
  const EnsembleCardinal& parties1 = AClassesEtParties1[G::PartieDivision];
  const EnsembleCardinal& classes2 = AClassesEtParties2[G::Classe];
  const EnsembleCardinal& parties2 = AClassesEtParties2[G::PartieDivision];
  for (int32_t i = 0; i < classes1.Count(); ++i)
    if (classes2.Contains(classes1.GetItem(i))) return true;
  for (int32_t i = 0; i < parties1.Count(); ++i)
    if (parties2.Contains(parties1.GetItem(i))) return true;
  for (int32_t i = 0; i < parties1.Count(); ++i)
    if (const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(parties1.GetItem(i)))
      if (classes2.Contains(p->NumeroClasse)) return true;
  return false;
}

bool TRequetesRessource::IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
    uint32_t& ANumeroRelation, uint32_t ANumeroCours, uint32_t ANumeroRessource, G AGenreRessource,
    const TypeDomaine& ADomaine, bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
    bool AToutesLesSalles, TypeGenresRessource AExcepteGenresLies) const {
  ANumeroRelation = 0;
  for (const TypeGenreRessourceEtNumero& l : ListeRessourcesLiees(AGenreRessource, ANumeroRessource,
                                                                  AAussiLesPartiesLiees, AAussiLaMere,
                                                                  AAussiLesGroupes, AToutesLesSalles)) {
    if (AExcepteGenresLies.Contient(l.Genre)) continue;
    if (RelationNonIgnoreeDeRessourceDansCours(l.Genre, l.Numero, ANumeroRelation, {}, ADomaine, ANumeroCours))
      return true;
  }
  return false;
}

void TRequetesRessource::ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
    uint32_t ANumeroCours, G AGenreRessource, uint32_t ANumeroRessource, bool AAvecMatierePere,
    const TypeDomaine& ADomaine, ListeCardinal& AListeMatieres) const {
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  uint32_t relation = 0;
  const auto present = [&] {
    return IlExisteUneRelationCoursRessourceParmisRessourcesLiees(relation, ANumeroCours, ANumeroRessource,
                                                                  AGenreRessource, ADomaine, true, true, false, false);
  };
  switch (cours.Parente) {
    case TypeParenteCours::CoursPere:
      for (uint32_t fils : FXiCours->ListeFils(ANumeroCours))
        if (fils != ANumeroCours)
          ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(fils, AGenreRessource, ANumeroRessource, false,
                                                                    ADomaine, AListeMatieres);
      if (AAvecMatierePere) AListeMatieres.Add(cours.NumeroMatiere);
      return;
    case TypeParenteCours::CoursFils:
      if (!present()) return;
      AListeMatieres.Add(cours.NumeroMatiere);
      if (AAvecMatierePere) AListeMatieres.Add(FXiCours->Get(cours.NumeroCoursPere).NumeroMatiere);
      return;
    case TypeParenteCours::CoursSimple: break;
  }
  if (!present()) return;
  const uint32_t vide = FXiMatiere->NumeroArticleVide();
  const int32_t avant = AListeMatieres.Count();
  switch (AGenreRessource) {
    case G::Professeur: {
      const uint32_t m = FXiRelationCoursRessource->Get(relation).NumeroMatiere;
      if (m != vide) AListeMatieres.Add(m);
      break;
    }
    case G::Groupe:
    case G::Classe:
    case G::PartieDivision:
      for (uint32_t n : FXiRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ANumeroCours, G::Professeur)) {
        const TypeRelationCoursRessource& r = *FXiRelationCoursRessource->Contenu(n);
        if (r.NumeroMatiere != vide && !(r.DomaineRelation * ADomaine).EstVide()) AListeMatieres.Add(r.NumeroMatiere);
      }
      break;
    case G::Salle: break;
  }
  if (AAvecMatierePere || AListeMatieres.Count() == avant) AListeMatieres.Add(cours.NumeroMatiere);
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G AGenreRessource,
                                                                                uint32_t ANumeroRessource,
                                                                                uint32_t ANumeroCours) const {
  if (FXiCours->Get(ANumeroCours).Parente != TypeParenteCours::CoursPere) return false;
  if (AGenreRessource == G::Salle) {
    uint32_t fils = 0;
    for (uint32_t f : FXiCours->ListeFils(ANumeroCours))
      fils += NombreDOccurencesNecessairesPourCoursNumero(AGenreRessource, ANumeroRessource, f, DomaineComplet, false);
    return fils < NombreDOccurencesNecessairesPourCoursNumero(AGenreRessource, ANumeroRessource, ANumeroCours,
                                                              DomaineComplet, false);
  }
  return !ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(AGenreRessource, ANumeroRessource, ANumeroCours,
                                                            DomaineComplet, true, false, true);
}

}  // namespace kvo
