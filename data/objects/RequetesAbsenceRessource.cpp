#include "data/objects/RequetesAbsenceRessource.h"

#include <algorithm>
#include <vector>

#include "core/objects/MethodesDomaine.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
// Days beyond 52 weeks are outside any school year: a hostile range stops there.
constexpr int64_t cJoursAnnee = int64_t(kDerniereSemaine) * 7;
}  // namespace

bool TRequetesAbsenceRessource::Accompagne(const TypeAbsenceRessource& A, uint32_t ANumeroAbsence,
                                           const TypeAbsenceRessource& B, bool ATenirCompteAssociations) const {
  if (A.GenreRessource != G::Professeur) return false;
  if (B.GenreRessource != G::Groupe && B.GenreRessource != G::Classe && B.GenreRessource != G::PartieDivision)
    return false;
  if (A.PlaceDebut > B.PlaceDebut || A.PlaceFin < B.PlaceFin || A.NumeroMotif != B.NumeroMotif) return false;
  if (FXiMotifAbsenceRessource->StatutMotif(A.NumeroMotif, G::Professeur) != TypeStatutMotif::Accompagnateur)
    return false;
  return !ATenirCompteAssociations ||
         FXiRelationAbsenceProf->ListeDesProfsAssociesAAbsenceClasseNumero(ANumeroAbsence).Contains(A.NumeroRessource);
}

bool TRequetesAbsenceRessource::LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante,
                                                                               uint32_t ANumeroAbsence,
                                                                               bool ATenirCompteAssociations) const {
  const TypeAbsenceRessource a = FXiAbsenceRessource->Get(ANumeroAbsenceAccompagnante);
  const TypeAbsenceRessource b = FXiAbsenceRessource->Get(ANumeroAbsence);
  return Accompagne(a, ANumeroAbsence, b, ATenirCompteAssociations);
}

bool TRequetesAbsenceRessource::LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(
    uint32_t ANumeroAbsenceAccompagnante, uint32_t ANumeroAbsence, bool ATenirCompteAssociations) const {
  const TypeAbsenceRessource a = FXiAbsenceRessource->Get(ANumeroAbsenceAccompagnante);
  const TypeAbsenceRessource b = FXiAbsenceRessource->Get(ANumeroAbsence);
  for (uint32_t x : *FXiAbsenceRessource)
    if (x != ANumeroAbsence && Accompagne(a, x, *FXiAbsenceRessource->Contenu(x), ATenirCompteAssociations))
      return false;
  return Accompagne(a, ANumeroAbsence, b, ATenirCompteAssociations);
}

TCardinalDynArray TRequetesAbsenceRessource::NumerosAbsenceAccompagnantUniquementAbsenceNumero(
    uint32_t ANumeroAbsence, const TCardinalDynArray& AAccompagnateursAIgnorer) const {
  TCardinalDynArray r;
  if (!FXiAbsenceRessource->Existe(ANumeroAbsence)) return r;
  for (uint32_t a : FXiAbsenceRessource->NumerosArticlesDuGenre(G::Professeur)) {
    const uint32_t prof = FXiAbsenceRessource->Contenu(a)->NumeroRessource;
    if (std::find(AAccompagnateursAIgnorer.begin(), AAccompagnateursAIgnorer.end(), prof) !=
        AAccompagnateursAIgnorer.end())
      continue;
    if (LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(a, ANumeroAbsence, true)) r.push_back(a);
  }
  return r;
}

bool TRequetesAbsenceRessource::UnionPossibleAvecAbsenceNumero(uint32_t ANumeroRessource,
                                                               const TypeAbsenceRessource& AAbsence) const {
  const TypeAbsenceRessource* x = FXiAbsenceRessource->Contenu(ANumeroRessource);
  if (!x) return false;
  if (AAbsence.NumeroMotif != x->NumeroMotif || AAbsence.GenreRessource != x->GenreRessource ||
      AAbsence.NumeroRessource != x->NumeroRessource)
    return false;
  if (uint64_t(AAbsence.PlaceFin) + 1 == x->PlaceDebut) return true;
  const TParametresGrille& g = *FParametresGrille;
  const uint32_t p = g.FPlacesParJour;
  if (p == 0 || g.FJoursParSemaine == 0) return false;
  if (AAbsence.PlaceFin % p != p - 1 || x->PlaceDebut % p != 0) return false;
  uint64_t suivant = AAbsence.PlaceFin / p + 1;
  while (!g.FJoursOuvres[suivant % 7]) ++suivant;
  return x->PlaceDebut / p <= suivant;
}

bool TRequetesAbsenceRessource::LimitesDeLAbsenceNumero(uint32_t ANumeroAbsence, uint32_t& ADebut, uint32_t& AFin,
                                                        uint32_t& ASemaineDebut, uint32_t& ASemaineFin) const {
  const TypeAbsenceRessource a = FXiAbsenceRessource->Get(ANumeroAbsence);
  return FRequetesPlaces->IntervalleAnnuelEnIntervalleKvO(a.PlaceDebut, a.PlaceFin, ADebut, AFin, ASemaineDebut,
                                                          ASemaineFin);
}

void TRequetesAbsenceRessource::AjouterDemiJourneesAbsence(const TypeAbsenceRessource& AAbsence,
                                                           EnsembleCardinal& AMatins,
                                                           EnsembleCardinal& AApresMidis) const {
  const TParametresGrille& g = *FParametresGrille;
  const uint32_t p = g.FPlacesParJour;
  if (p == 0 || AAbsence.PlaceFin < AAbsence.PlaceDebut) return;
  const uint32_t debutDP = g.FDemiPension.FDebutDemiPension, finDP = g.FDemiPension.FFinDemiPension;
  const int64_t premierJour = AAbsence.PlaceDebut / p;
  const int64_t dernierJour = std::min<int64_t>(AAbsence.PlaceFin / p, cJoursAnnee - 1);
  for (int64_t d = premierJour; d <= dernierJour; ++d) {
    if (!g.FJoursOuvres[std::size_t(d % 7)]) continue;
    if (FXiJourFerie->CEstUnFerie(FRequetesPlaces->PlaceAnnuelleEnDate(uint32_t(d * p)))) continue;
    // the slots of the day covered, in order: mornings first, then the lunch break, then afternoons
    const uint32_t sa = d == premierJour ? AAbsence.PlaceDebut % p : 0;
    const uint32_t sb = uint64_t(AAbsence.PlaceFin) / p == uint64_t(d) ? AAbsence.PlaceFin % p : p - 1;
    const uint32_t jour = uint32_t(d);
    if (sa < debutDP) AMatins.Add(jour);
    if (std::max(sa, debutDP) <= std::min(sb, finDP == 0 ? 0 : finDP - 1) && debutDP < finDP && !AMatins.Contains(jour))
      AApresMidis.Add(jour);
    if (sb >= finDP) AApresMidis.Add(jour);
  }
}

void TRequetesAbsenceRessource::DemiJourneesAbsenceProfesseurNumero(uint32_t ANumeroProfesseur,
                                                                    EnsembleCardinal& AListeJoursAbsencesMatin,
                                                                    EnsembleCardinal& AListeJoursAbsencesApresMidi) const {
  AListeJoursAbsencesMatin.Clear();
  AListeJoursAbsencesApresMidi.Clear();
  for (uint32_t n : FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(ANumeroProfesseur, G::Professeur))
    AjouterDemiJourneesAbsence(*FXiAbsenceRessource->Contenu(n), AListeJoursAbsencesMatin, AListeJoursAbsencesApresMidi);
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDeAbsenceNumero(uint32_t ANumeroAbsence) const {
  const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(ANumeroAbsence);
  return a ? FXiMotifAbsenceRessource->StatutMotif(a->NumeroMotif, a->GenreRessource) : TypeStatutMotif::SMAucun;
}

TypeDomaine TRequetesAbsenceRessource::DomaineDeLAbsenceNumero(uint32_t ANumeroAbsenceRessource) const {
  const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(ANumeroAbsenceRessource);
  if (!a) return DomaineVide;
  return TMethodesDomaine::CreerDepuisDates(FRequetesPlaces->PlaceAnnuelleEnDate(a->PlaceDebut),
                                            FRequetesPlaces->PlaceAnnuelleEnDate(a->PlaceFin),
                                            FParametresAnnee->FDateDebutPremiereSemaine);
}

bool TRequetesAbsenceRessource::LaRessourceNumeroDuGenreEstAbsenteALaDate(uint32_t ANumeroRessource,
                                                                         TypeGenreRessource AGenreRessource,
                                                                         TDateTime ADate,
                                                                         uint32_t APlaceDansJour) const {
  const uint32_t p = FParametresGrille->FPlacesParJour;
  if (p == 0) return false;
  const int32_t a = FRequetesPlaces->DateEnPlaceAnnuelle(ADate);
  if (a < 0) return false;
  const int64_t premiere = a, derniere = int64_t(a) + p - 1;
  const bool journee = APlaceDansJour >= p;
  // the places of the day covered, once each even where absences overlap
  std::vector<bool> couvertes(journee ? p : 0);
  uint32_t total = 0;
  for (uint32_t n : FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(ANumeroRessource, AGenreRessource)) {
    const TypeAbsenceRessource& abs = *FXiAbsenceRessource->Contenu(n);
    if (abs.PlaceFin < premiere || abs.PlaceDebut > derniere) continue;
    if (!journee) {
      const int64_t place = premiere + APlaceDansJour;
      if (abs.PlaceDebut <= place && place <= abs.PlaceFin) return true;
      continue;
    }
    for (int64_t q = std::max<int64_t>(premiere, abs.PlaceDebut); q <= std::min<int64_t>(derniere, abs.PlaceFin); ++q)
      if (!couvertes[std::size_t(q - premiere)]) {
        couvertes[std::size_t(q - premiere)] = true;
        if (++total == p) return true;
      }
  }
  return false;
}

}  // namespace kvo
