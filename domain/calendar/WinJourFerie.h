#pragma once
// The public holidays and other days off of the current base: whether a
// date or a course place falls on one, the weeks that are holidays
// throughout, counts of holiday days, the facades that change them through
// IServiceJourFerie, and the French public holidays of the school year
// computed from the date of Easter.
//
// Every facade fetches the service of the current base and answers False (or
// 0) when there is none or the call raises. Days are whole days: a holiday
// [DateDebut, DateFin] covers every day from the one to the other.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/containers/AssociationCardinalDomaine.h"
#include "core/objects/Domaine.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/DateTime.h"
#include "data/tables/TableKVO_JourFerie.h"

namespace kvo {

class TBaseXiKVO;

using TJoursFeries = std::vector<TypeJourFerie>;

// What the absences subsystem does when a holiday is created: its
// substitution courses and cancellations between the dates go. Registered in
// the extension registry by that subsystem; nothing is done without one.
KVO_INTERFACE(ISubstitutsSurJourFerie, IInterface, "{D7926446-742E-4A67-9495-48A519C714F3}")
  virtual void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(TDateTime ADateFin, TDateTime ADateDebut) = 0;
};

// What the placement engine recomputes once the holidays changed.
// Registered by the engine; nothing is done without one.
KVO_INTERFACE(IPlacementSurJoursFeries, IInterface, "{841BEBB7-903E-4ED1-99B3-2F111D0C94B6}")
  virtual void CalculerFrequentationServicesDemiPension(bool ABase) = 0;
  virtual void ViderCacheLibellesSemaines() = 0;
};

// Marks every resource of the base for its occupancy to be computed again;
// set by the occupancy unit (nil: nothing marked).
using TMarquageRessourcesAActualiser = void (*)(TBaseXiKVO* ABase);
TMarquageRessourcesAActualiser DefinirMarquageRessourcesAActualiser(TMarquageRessourcesAActualiser AMarquage);

class TJourFerie : public TClasseNonInstanciable {
  KVO_CLASS(TJourFerie, TClasseNonInstanciable)

 public:
  // AJourFerie is left as it is when the article (or the base) does not exist.
  static bool Get(uint32_t ANumero, TypeJourFerie& AJourFerie, uint32_t AIBase);
  static bool Get(uint32_t ANumero, TypeJourFerie& AJourFerie);
  static bool Existe(uint32_t ANumero, uint32_t AIBase);
  static bool Existe(uint32_t ANumero);
  // Every holiday of the base in DateDebut order, appended to AJoursFeries.
  static void ListeJoursFeries(uint32_t AIBase, TJoursFeries& AJoursFeries);
};

// --- the 13 public holidays of a calendar year, in this order: Easter
// Sunday and Monday, Ascension, Whit Sunday and Monday, 1 January, 1 and 8
// May, 14 July, 15 August, 1 and 11 November, 25 December

using TypeJoursFeriesAnnee = std::array<TDateTime, 13>;
// The quick steps that hold from 1900 to 2199.
TDateTime PaquesTabulaire(int AAnnee);
// The general Gregorian rule, for every year from 1583.
TDateTime PaquesGregorien(int AAnnee);
// The tabular steps from 1900 to 2199, the general rule outside.
TDateTime DimancheDePaques(int AAnnee);
TypeJoursFeriesAnnee JoursFeriesDeLAnnee(int AAnnee);

// --- the current base (False, 0 or nothing without one)

bool DateEstUnJourFerie(TDateTime ADate);
// Leaves the table's current article on the first holiday, in DateDebut
// order, holding the date; otherwise the current article stays where it was.
bool PositionnerSurJourFerieDeDate(TDateTime ADate);
uint32_t NombreJoursFeries();
// Whether the timetable place falls on a holiday in one of the weeks of
// ADomaine. With AHolidays every (holiday, week) met is added and every week
// examined; without, the first one answers. With AHorsAnneeEstFerie a day
// before the first or after the last date of the year counts as a holiday
// (and is added to nothing).
bool PlaceSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine, TAssociationCardinalDomaine* AJoursFeries,
                       bool AHorsAnneeEstFerie);
// The days of weekday AJour (0 Monday .. 6 Sunday) lying in a holiday between
// ADateDebut and ADateFin, summed over the holidays.
uint32_t NombreJoursFeriesDuJourEntre(uint32_t AJour, TDateTime ADateFin, TDateTime ADateDebut);
// The weeks whose open days are all holidays, and every week after the one
// of ADerniereDate.
void CalculerSemainesCompletesFeriees(TypeDomaine& ADomaine, TDateTime ADerniereDate,
                                      TDateTime ADateDebutPremiereSemaine, TDateTime APremiereDate);

// --- facades over IServiceJourFerie

// The new holiday, made the table's current article; 0 on failure.
uint32_t CreerJourFerie(TDateTime ADateDebut, TDateTime ADateFin);
// Also removes the substitution courses and cancellations of those days once
// the holiday exists.
uint32_t CreerJourFerieEtNettoyer(TDateTime ADateDebut, TDateTime ADateFin);
bool SupprimerJourFerie(uint32_t ANumeroJourFerie);
bool SupprimerJourFerieCourant();
// True when the service answers no result or one that is not an error.
bool SupprimerTousJoursFeries();
bool ModifierDatesJourFerie(uint32_t ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin);
bool ModifierDatesJourFerieCourant(TDateTime ADateDebut, TDateTime ADateFin);
bool MettreAJourFeriesSurModificationAnnee(TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee);
// On the base of rank 0: the lunch-service attendance, the resources marked
// for their occupancy, the week-label cache emptied.
void ActualiserApresJoursFeries();

// Creates a one-day holiday on each public holiday from the first to the
// last date of the year, both included (every holiday deleted first with
// ASupprimerAvant); answers how many were created.
uint32_t CalculerJoursFeries(bool ASupprimerAvant);
// With ADemander, asks the user first: with holidays already there, Yes
// computes them again after deleting those, No computes keeping them, Cancel
// does nothing; without, Yes computes and No does nothing. Without
// ADemander, computes at once.
void DemanderCalculJoursFeries(bool ADemander, bool ASupprimerAvant);

}  // namespace kvo
