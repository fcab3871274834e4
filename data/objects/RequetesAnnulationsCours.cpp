#include "data/objects/RequetesAnnulationsCours.h"

#include <algorithm>

namespace kvo {

namespace {
using G = TypeGenreRessource;
}  // namespace

EnsembleCardinal TRequetesAnnulationsCours::EnsemblePlacesKvOAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(
    uint32_t ASemaine, uint32_t ANumeroProfesseur, uint32_t ANumeroCours) const {
  EnsembleCardinal r;
  TypeDomaine semaine;
  semaine.Inclure(int(ASemaine));
  if (semaine.EstVide()) return r;
  if (FXiAnnulationCours
          ->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(ANumeroCours, semaine, {G::Classe, G::PartieDivision})
          .empty())
    return r;
  const TypePlaceEtDuree pd = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  if (pd.Duree == 0) return r;
  // timetable places stop before the no-place value, whatever a stored duration says
  const uint64_t fin = std::min<uint64_t>(uint64_t(pd.Place) + pd.Duree, FRequetesPlaces->NonPlace());
  if (fin <= pd.Place) return r;
  const uint32_t derniere = uint32_t(fin - 1);
  const TCardinalDynArray absencesProf = FXiAnnulationCours->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(
      ANumeroCours, semaine, G::Professeur, ANumeroProfesseur);
  const auto annuelle = [&](uint32_t APlace) { return FRequetesPlaces->PlaceKvOEnPlaceAnnuelle(APlace, ASemaine); };
  if (absencesProf.size() == 1 &&
      FXiAbsenceRessource->ContientPlaces(absencesProf.front(), annuelle(pd.Place), annuelle(derniere)))
    return r;
  for (uint32_t p = pd.Place; p <= derniere; ++p) {
    bool absent = false;
    for (uint32_t a : absencesProf) absent = absent || FXiAbsenceRessource->ContientPlaces(a, annuelle(p), annuelle(p));
    if (!absent) r.Add(p);
  }
  for (uint32_t lien : FXiRelationCoursSubstitut->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(ANumeroCours,
                                                                                                     semaine)) {
    const uint32_t substitut = FXiRelationCoursSubstitut->Get(lien).NumeroCoursSubstitut;
    const TypePlaceEtDuree s = FXiCours->PlaceVraieEtDuree(substitut);
    if (!FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, ANumeroProfesseur, substitut,
                                                                          s.Domaine, false))
      continue;
    const uint64_t finS = std::min<uint64_t>(uint64_t(s.Place) + s.Duree, FRequetesPlaces->NonPlace());
    for (uint64_t p = s.Place; p < finS; ++p) r.Remove(uint32_t(p));
  }
  return r;
}

EnsembleCardinal TRequetesAnnulationsCours::EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(
    uint32_t ASemaine, uint32_t ANumeroProfesseur) const {
  EnsembleCardinal r;
  TypeDomaine semaine;
  semaine.Inclure(int(ASemaine));
  if (semaine.EstVide()) return r;
  for (uint32_t c : FXiRelationCoursRessource->NumerosCoursDeRessource(
           G::Professeur, ANumeroProfesseur, {TypeStatutCours::EnseignementNormal}, semaine, {}, false)) {
    const TypeCours& cours = *FXiCours->Contenu(c);
    if (cours.Parente == TypeParenteCours::CoursPere || !cours.DomaineCours.Contient(int(ASemaine))) continue;
    r.Union(EnsemblePlacesKvOAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(ASemaine, ANumeroProfesseur, c));
  }
  return r;
}

TypeDomaine TRequetesAnnulationsCours::DomaineAttenduPourAnnulation(uint32_t ANumeroAnnulationCours) const {
  const TypeAnnulationCours a = FXiAnnulationCours->Get(ANumeroAnnulationCours);
  TypeDomaine r = a.DomaineAnnulation * FXiCours->DomaineCoursDeCoursNumero(a.NumeroCours);
  if (a.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence)
    r *= FRequetesAbsenceRessource->DomaineDeLAbsenceNumero(a.NumeroCauseAnnulation);
  return r;
}

}  // namespace kvo
