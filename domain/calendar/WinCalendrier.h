#pragma once
// The calendars and calendar periods of the current base as the program asks
// for them: the periods of a calendar, names and models, whether a course or
// a resource can follow a calendar, the period holding or starting a week,
// the alternations of a period, the periods of one fortnight, the labels of
// periods, and the facades of the calendar service.
//
// Every routine reads the current base and answers "nothing" (empty text, 0,
// False, empty list or domain) without one or for a missing article; the
// routines said to position a table leave it on the article found, the
// others leave every current article as it was.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "data/shared/Type_ModeleCalendrier.h"
#include "data/stored/shared/ProxyServiceTav.h"
#include "data/stored/shared/ServiceTav_Alternance.h"

namespace kvo {

class TBaseXiKVO;

struct TCalendrier {
  // The periods linked to the calendar, ascending; without
  // AAnneeCompleteEnPlus the whole-year period is left out unless it is the only one.
  static std::vector<uint32_t> ListePeriodesCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus);
};

// The check that one of a course's resources cannot follow a calendar,
// installed by the resource helpers; without one no resource refuses.
using TypeRessourceRefuseCalendrier = bool (*)(uint32_t ANumeroCours, uint32_t ANumeroCalendrier);
// Installs the check (nil: none); answers the former one.
TypeRessourceRefuseCalendrier DefinirRessourceRefuseCalendrier(TypeRessourceRefuseCalendrier AVerification);

// --- calendars

QString StrNomCalendrierDeNumero(uint32_t ANumeroCalendrier);
// The text of a model; empty for a value outside the enumeration.
QString LibelleModeleCalendrier(TypeModeleCalendrier AModele);
QString LibelleModeleCalendrierCourant();
QString LibelleModeleCalendrierDeNumero(uint32_t ANumeroCalendrier);
bool EstCalendrierPersonnalise(uint32_t ANumeroCalendrier);
bool EstCalendrierCourantPersonnalise();

// False when the ordinary-teaching course (its father for a son; each son
// then the father for a father) has potential weeks that are not exactly the
// weeks of the calendar's periods they meet (all weeks for calendar 0), or a
// resource refusing the calendar.
bool CoursCompatibleAvecCalendrier(uint32_t ANumeroCours, uint32_t ANumeroCalendrier);
// The test of a walk over the courses, on the current course: true for an
// incompatible ordinary-teaching course, false for any other.
bool CoursCourantIncompatibleAvecCalendrier(uint32_t ANumeroCalendrier);

// Whether the resource (of a kind that follows a calendar: group, class,
// part of class) can take the course: its groups, classes and parts must
// follow the resource's calendar (AAutreRessource, the resource of that kind
// being replaced, is left out when all its weeks lie in its own calendar's
// periods); with AVerifierSemaines, the course's weeks shown must also fit
// the new calendar's periods without its closed weeks. True with one
// calendar or fewer.
bool RessourceAccepteCalendrier(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                bool AVerifierSemaines, const TypeDomaine& ADomaine, uint32_t AAutreRessource);

// --- periods

// Position the period table on the calendar's first period holding the
// week (starting with it); whether one was found.
bool AccederPeriodeDeCalendrierContenantSemaine(uint32_t ANumeroCalendrier, int32_t ASemaine);
bool AccederPeriodeDeCalendrierCommencantSemaine(uint32_t ANumeroCalendrier, int32_t ASemaine);
// The whole-year period, or a period of more than one calendar.
bool PeriodePartageeOuAnneeComplete(uint32_t ANumeroPeriode);
// From 1 among the calendar's periods, ascending; 0 when not one of them.
uint32_t RangPeriodeDansCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode);
TypeDomaine DomainePeriodeCalendrier(uint32_t ANumeroPeriode);
// The alternations linked to the period in the calendar and to no other
// period of it; the table's first alternation when there is none.
std::vector<uint32_t> AlternancesPropresDePeriode(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier);
// The one alternation of that list; when there are several and they are the
// whole-year period's own (without calendar), the every-week alternation
// (its code is the text of "WinAlternanceH"); else cPasDAlternanceUnique.
uint32_t AlternanceUniqueDePeriode(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier);
uint32_t AlternanceUniqueDePeriodeCourante(uint32_t ANumeroCalendrier);
bool EstDomaineAnneeComplete(const TypeDomaine& ADomaine);
// The period is one the calendar's model made and the user left as it was:
// a trimester of a trimester calendar, a semester of a semester calendar,
// its label still its root label.
bool PeriodeDuModeleDuCalendrier(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier);
// The period exists and is closed.
bool PeriodeCalendrierVerifie(uint32_t ANumeroPeriode);
// The non-empty periods of the calendar (of every calendar for 0) whose
// weeks all lie in fortnight 1 or all in fortnight 2, ascending; whether any.
bool PeriodesDUneSeuleQuinzaine(uint32_t ANumeroCalendrier, std::vector<uint32_t>& APeriodes);
TypeDomaine DomaineDesPeriodesDUneSeuleQuinzaine(uint32_t ANumeroCalendrier);
// A closed period lies within the dates: the range starts on or before the
// first day of its first week and ends on or after the first day of its last.
bool PeriodeClotureeDansDates(TDateTime ADateFin, TDateTime ADateDebut);
uint32_t NombrePeriodesCalendrier();
// Adds to AEnsemble the first week of each run of ADomaine but week 1.
void DebutsDeTranches(const TypeDomaine& ADomaine, TypeDomaine& AEnsemble);
// The whole-year period's text ("WinPeriodeAnneeComplete"), else the label.
QString StrLibellePeriodeCalendrierDeNumero(uint32_t ANumeroPeriode);
QString StrLibellePeriodeCouranteCalendrier();
QString StrAbreviationPeriode(uint32_t ANumeroPeriode);
// "WinCalendrierAnneeComplete" for the whole year, else the names of the
// period's calendars joined by ", ".
QString StrCalendriersDePeriode(uint32_t ANumeroPeriode);

// --- the calendar service (facades answer False when the call raises or the
// service is missing)

// Raises Exception "Service non recensé %s" when the current base has none.
IPtr<IServiceCalendrier> GetServiceCalendrier();
bool ModifierLibelleCalendrier(uint32_t ANumeroCalendrier, const QString& ALibelle);
bool ModifierLibelleCalendrierCourant(const QString& ALibelle);
bool ModifierRangCalendrier(uint32_t ANumeroCalendrier, uint32_t ARang);
bool ModifierRangCalendrierCourant(uint32_t ARang);
bool MettreAJourHebdomadaireSurChangementFrequences();

}  // namespace kvo
