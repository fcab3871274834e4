#pragma once
// The three numberings of the timetable's places and their dates. A
// timetable place counts the open days of the grid week only (places 0 to
// J x P - 1, J x P being the no-place value); a weekly place counts the seven
// days of the grid week (0 to W - 1, W = 7 x P); an annual place counts every
// day from the first day of week 1: weekly place + (week - 1) x W, that is
// the day's number from that first day times P plus the slot. Every course,
// absence, booking and meeting is stored in these numbers and the placement
// engine converts them in its inner loops: the conversions are inline, a
// few integer operations, no allocation. Nothing is cached: each answer
// reads the grid and year blocks as they are.
//
// While the grid is not set up (no place in a day or no open day) the
// conversions answer the no-place value (or False) instead of dividing by
// zero, and a debug build reports it: the database object sets the grid up
// before any place query runs.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/DateTime.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/ParametresAnnee.h"
#include "data/tables/TableKVO_JourFerie.h"

namespace kvo {

class TRequetesPlaces : public TRequetesXi {
  KVO_CLASS(TRequetesPlaces, TRequetesXi)

 public:
  // The table and the blocks are the base's; none is owned.
  TRequetesPlaces(TXiJourFerie* AXiJourFerie, TParametresGrille* AParametresGrille, TParametresAnnee* AParametresTemps)
      : FXiJourFerie(AXiJourFerie), FParametresAnnee(AParametresTemps), FParametresGrille(AParametresGrille) {}

  // The no-place value J x P of the timetable numbering.
  uint32_t NonPlace() const { return FParametresGrille->FPlacesParSemaine; }

  // --- conversions between numberings (inline: the engine's inner loops)

  // The no-place value J x P maps to W, one past the last weekly place.
  uint32_t PlaceKvOEnPlaceHebdo(uint32_t APlaceKvO) const {
    const TParametresGrille& g = *FParametresGrille;
    const uint32_t p = g.FPlacesParJour;
    if (!GrillePrete()) return g.FPlacesParSemaineComplete;
    const uint32_t d = APlaceKvO / p;
    uint32_t ouverts = 0, fermes = 0;
    for (uint32_t i = 0; i < 7 && ouverts <= d; ++i) {
      if (g.FJoursOuvres[i])
        ++ouverts;
      else
        ++fermes;
    }
    return APlaceKvO + fermes * p;
  }
  // Unsigned 32-bit arithmetic; week 0 answers the no-place value.
  uint32_t PlaceKvOEnPlaceAnnuelle(uint32_t APlaceKvO, uint32_t ASemaine) const {
    if (ASemaine == 0) return FParametresGrille->FPlacesParSemaine;
    return PlaceKvOEnPlaceHebdo(APlaceKvO) + (ASemaine - 1) * FParametresGrille->FPlacesParSemaineComplete;
  }
  // A closed day, or a place at or beyond W: the no-place value and ATrouve False.
  uint32_t PlaceHebdoEnPlaceKvO(uint32_t APlaceHebdo, bool& ATrouve) const {
    const TParametresGrille& g = *FParametresGrille;
    ATrouve = false;
    if (!GrillePrete()) return g.FPlacesParSemaine;
    const uint32_t p = g.FPlacesParJour;
    const uint32_t d = APlaceHebdo / p;
    if (d >= 7 || !g.FJoursOuvres[d]) return g.FPlacesParSemaine;
    uint32_t fermes = 0;
    for (uint32_t i = 0; i < d; ++i) fermes += !g.FJoursOuvres[i];
    ATrouve = true;
    return APlaceHebdo - fermes * p;
  }
  // ASemaine is the place's week even on a closed day.
  uint32_t PlaceAnnuelleEnPlaceKvO(uint32_t APlaceAnnuelle, uint32_t& ASemaine, bool& ATrouve) const {
    const uint32_t w = FParametresGrille->FPlacesParSemaineComplete;
    if (!GrillePrete()) {
      ASemaine = 0;
      ATrouve = false;
      return FParametresGrille->FPlacesParSemaine;
    }
    ASemaine = APlaceAnnuelle / w + 1;
    return PlaceHebdoEnPlaceKvO(APlaceAnnuelle % w, ATrouve);
  }
  // The first and last places of the range that lie on open days, with their
  // weeks; False when either end has none (its outputs then hold the last
  // conversion tried).
  bool IntervalleAnnuelEnIntervalleKvO(uint32_t APlaceDebutAnnuelle, uint32_t APlaceFinAnnuelle, uint32_t& ADebut,
                                       uint32_t& AFin, uint32_t& ASemaineDebut, uint32_t& ASemaineFin) const;
  // Day of the grid week (0 to 6) of a timetable place; J beyond the open days.
  uint32_t PlaceKVOEnJourHebdo(uint32_t APlaceKVO) const;
  uint32_t PlaceAnnuelleEnJourHebdo(uint32_t APlaceAnnuelle) const {
    return FParametresGrille->DateEnJourHebdo(PlaceAnnuelleEnDate(APlaceAnnuelle));
  }
  TypeDemiJournee PlaceAnnuelleEnDemiJournee(uint32_t APlaceAnnuelle) const {
    const uint32_t p = FParametresGrille->FPlacesParJour;
    if (!GrillePrete()) return TypeDemiJournee::Matin;
    return APlaceAnnuelle % p >= FParametresGrille->FPlaceDemiJournee ? TypeDemiJournee::ApresMidi
                                                                       : TypeDemiJournee::Matin;
  }

  // --- dates (whole days)

  TDateTime PlaceAnnuelleEnDate(uint32_t APlaceAnnuelle) const {
    const uint32_t p = FParametresGrille->FPlacesParJour;
    return TDateTime(DebutPremiereSemaine() + (GrillePrete() ? APlaceAnnuelle / p : 0));
  }
  // The first place of that day; negative before week 1 (saturated to 32 bits).
  int32_t DateEnPlaceAnnuelle(TDateTime ALaDate) const;
  TDateTime PlaceKvoEnDate(uint32_t APlace, uint32_t ASemaine) const;
  void PlaceKvoEnDate(uint32_t APlace, uint32_t ASemaine, uint16_t& AYear, uint16_t& AMonth, uint16_t& ADay) const;
  // AJourKvo is an open-day number.
  TDateTime JourKvoEnDate(uint32_t AJourKvo, uint32_t ASemaine) const;
  // Day of the grid week (0 to 6) of the date, open or not.
  uint32_t DateEnIJoursOuvres(TDateTime ADate) const;

  // --- possible places: within the school year, on an open day that is
  // not a public holiday, and with AAvecJoursLibres outside the free half-days

  bool PlaceAnnuelleSurJoursLibres(uint32_t APlaceAnnuelle) const;
  bool EstUnePlaceAnnuellePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;
  bool EstUnePlaceKvoPossible(uint32_t APlaceKvo, uint32_t ASemaine, bool AAvecJoursLibres) const {
    return ASemaine != 0 && EstUnePlaceAnnuellePossible(PlaceKvOEnPlaceAnnuelle(APlaceKvo, ASemaine), AAvecJoursLibres);
  }
  // The given place when possible, else the next one; past the last day of
  // the year the answer may be a place that is not possible.
  uint32_t PremierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
    return EstUnePlaceAnnuellePossible(APlaceAnnuelle, AAvecJoursLibres)
               ? APlaceAnnuelle
               : ChercherPlacePossibleApres(APlaceAnnuelle, AAvecJoursLibres);
  }
  // The given place when possible, else the previous one; before the first
  // day of the year the answer may be a place that is not possible (negative).
  int32_t DernierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
    return EstUnePlaceAnnuellePossible(APlaceAnnuelle, AAvecJoursLibres)
               ? int32_t(APlaceAnnuelle)
               : ChercherPlacePossibleAvant(APlaceAnnuelle, AAvecJoursLibres);
  }
  // The weeks of ADomaine in which the timetable place falls on a public holiday.
  TypeDomaine DomaineOuPlaceKVOSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine) const;

 protected:
  ~TRequetesPlaces() override = default;

 private:
  // A place in a day and an open day: every division is safe.
  bool GrillePrete() const {
    const bool prete = FParametresGrille->FPlacesParJour != 0 && FParametresGrille->FJoursParSemaine != 0;
    KVO_ASSERT_DEBUG(prete, "grille non initialisée");
    return prete;
  }
  double DebutPremiereSemaine() const;
  bool EstPossible(TDateTime ADate, uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;
  int32_t ChercherPlacePossibleAvant(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;
  uint32_t ChercherPlacePossibleApres(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const;

  TXiJourFerie* FXiJourFerie;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
};

}  // namespace kvo
