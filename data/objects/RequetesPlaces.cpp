#include "data/objects/RequetesPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rtl/Types.h"

namespace kvo {

namespace {
int32_t Sature32(int64_t AValeur) {
  return int32_t(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
// The whole day of a date, kept within what the day counts below can hold.
int64_t JourEntier(TDateTime ADate) {
  const double t = ADate.Value;
  if (!(t == t)) return 0;
  return Trunc(std::clamp(t, -1e12, 1e12));
}
}  // namespace

double TRequetesPlaces::DebutPremiereSemaine() const {
  return double(JourEntier(FParametresAnnee->FDateDebutPremiereSemaine));
}

bool TRequetesPlaces::IntervalleAnnuelEnIntervalleKvO(uint32_t APlaceDebutAnnuelle, uint32_t APlaceFinAnnuelle,
                                                      uint32_t& ADebut, uint32_t& AFin, uint32_t& ASemaineDebut,
                                                      uint32_t& ASemaineFin) const {
  bool debutTrouve = false, finTrouvee = false;
  if (!GrillePrete()) {
    ADebut = AFin = FParametresGrille->FPlacesParSemaine;
    ASemaineDebut = ASemaineFin = 0;
    return false;
  }
  uint32_t p = APlaceDebutAnnuelle;
  for (;;) {
    ADebut = PlaceAnnuelleEnPlaceKvO(p, ASemaineDebut, debutTrouve);
    if (debutTrouve || p >= APlaceFinAnnuelle) break;
    ++p;
  }
  // down to the start place found, never below it (nor below place 0)
  for (int64_t q = APlaceFinAnnuelle;; --q) {
    AFin = PlaceAnnuelleEnPlaceKvO(uint32_t(q), ASemaineFin, finTrouvee);
    if (finTrouvee || q <= int64_t(p)) break;
  }
  return debutTrouve && finTrouvee;
}

uint32_t TRequetesPlaces::PlaceKVOEnJourHebdo(uint32_t APlaceKVO) const {
  const TParametresGrille& g = *FParametresGrille;
  if (!GrillePrete()) return g.FJoursParSemaine;
  const uint32_t d = APlaceKVO / g.FPlacesParJour;
  uint32_t ouverts = 0;
  for (uint32_t i = 0; i < 7; ++i)
    if (g.FJoursOuvres[i] && ouverts++ == d) return i;
  return g.FJoursParSemaine;
}

int32_t TRequetesPlaces::DateEnPlaceAnnuelle(TDateTime ALaDate) const {
  if (!GrillePrete()) return 0;
  return Sature32((JourEntier(ALaDate) - int64_t(DebutPremiereSemaine())) * int64_t(FParametresGrille->FPlacesParJour));
}

TDateTime TRequetesPlaces::PlaceKvoEnDate(uint32_t APlace, uint32_t ASemaine) const {
  if (!GrillePrete()) return TDateTime(DebutPremiereSemaine());
  const uint32_t a = PlaceKvOEnPlaceAnnuelle(APlace, ASemaine);
  const uint32_t w = FParametresGrille->FPlacesParSemaineComplete;
  return TDateTime(DebutPremiereSemaine() + 7.0 * (a / w) + (a % w) / FParametresGrille->FPlacesParJour);
}

void TRequetesPlaces::PlaceKvoEnDate(uint32_t APlace, uint32_t ASemaine, uint16_t& AYear, uint16_t& AMonth,
                                     uint16_t& ADay) const {
  int a = 0, m = 0, j = 0;
  const TDateTime d = PlaceKvoEnDate(APlace, ASemaine);
  if (d.Value >= MinDateTime && d.Value <= MaxDateTime) DecodeDate(d, a, m, j);
  AYear = uint16_t(a);
  AMonth = uint16_t(m);
  ADay = uint16_t(j);
}

TDateTime TRequetesPlaces::JourKvoEnDate(uint32_t AJourKvo, uint32_t ASemaine) const {
  return TDateTime(DebutPremiereSemaine() + 7.0 * (int64_t(ASemaine) - 1) +
                   FParametresGrille->JourKVOEnJourHebdo(AJourKvo));
}

uint32_t TRequetesPlaces::DateEnIJoursOuvres(TDateTime ADate) const {
  const uint32_t d = uint32_t(DayOfWeek(ADate));
  const uint32_t f = FParametresGrille->FPremierJourSemaine;
  return d >= f ? d - f : d + 7 - f;
}

bool TRequetesPlaces::EstPossible(TDateTime ADate, uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  const TParametresGrille& g = *FParametresGrille;
  const int64_t jour = JourEntier(ADate);
  if (jour < JourEntier(FParametresAnnee->FPremiereDate) || jour > JourEntier(FParametresAnnee->FDerniereDate))
    return false;
  const uint32_t j = g.DateEnJourHebdo(ADate);
  if (j >= 7 || !g.FJoursOuvres[j] || FXiJourFerie->CEstUnFerie(ADate)) return false;
  return !AAvecJoursLibres ||
         !g.FJoursLibres[PlaceAnnuelleEnDemiJournee(APlaceAnnuelle)][std::min<uint32_t>(g.JourHebdoEnJourKvO(j), 6)];
}

bool TRequetesPlaces::PlaceAnnuelleSurJoursLibres(uint32_t APlaceAnnuelle) const {
  if (!GrillePrete()) return false;
  const TDateTime t = PlaceAnnuelleEnDate(APlaceAnnuelle);
  // possible as a whole day, and not once the free half-days count
  return EstPossible(t, APlaceAnnuelle, false) && !EstPossible(t, APlaceAnnuelle, true);
}

bool TRequetesPlaces::EstUnePlaceAnnuellePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (!GrillePrete()) return false;
  return EstPossible(PlaceAnnuelleEnDate(APlaceAnnuelle), APlaceAnnuelle, AAvecJoursLibres);
}

uint32_t TRequetesPlaces::ChercherPlacePossibleApres(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (!GrillePrete()) return APlaceAnnuelle;
  const int64_t p0 = FParametresGrille->FPlacesParJour;
  const int64_t limite = int64_t(DateEnPlaceAnnuelle(FParametresAnnee->FDerniereDate)) + p0 - 1;
  constexpr int64_t cMax = std::numeric_limits<uint32_t>::max();
  int64_t p = int64_t(APlaceAnnuelle) + 1;
  // each turn moves on by a place at least: the walk ends at the limit
  while (p <= cMax) {
    if (AAvecJoursLibres && PlaceAnnuelleSurJoursLibres(uint32_t(p))) ++p;
    if (p <= cMax && !EstUnePlaceAnnuellePossible(uint32_t(p), false)) p = (p / p0 + 1) * p0;
    if (p > cMax || EstUnePlaceAnnuellePossible(uint32_t(p), AAvecJoursLibres) || p >= limite) break;
  }
  return uint32_t(std::min(p, cMax));
}

int32_t TRequetesPlaces::ChercherPlacePossibleAvant(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (!GrillePrete()) return Sature32(APlaceAnnuelle);
  const int64_t p0 = FParametresGrille->FPlacesParJour;
  const int64_t limite = int64_t(DateEnPlaceAnnuelle(FParametresAnnee->FPremiereDate)) +
                         (AAvecJoursLibres ? int64_t(FParametresGrille->FPlaceDemiJournee) : p0 - 1);
  int64_t p = int64_t(APlaceAnnuelle) - 1;
  // each turn moves back by a place at least: the walk ends below place 0
  while (p >= 0) {
    if (AAvecJoursLibres && PlaceAnnuelleSurJoursLibres(uint32_t(p))) --p;
    if (p >= 0 && !EstUnePlaceAnnuellePossible(uint32_t(p), false)) p = (p / p0) * p0 - 1;
    if (p < 0 || EstUnePlaceAnnuellePossible(uint32_t(p), AAvecJoursLibres) || p < limite) break;
  }
  return Sature32(p);
}

TypeDomaine TRequetesPlaces::DomaineOuPlaceKVOSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine) const {
  TypeDomaine r;
  for (int w : ADomaine)
    if (FXiJourFerie->CEstUnFerie(PlaceKvoEnDate(APlace, uint32_t(w)))) r.Inclure(w);
  return r;
}

}  // namespace kvo
