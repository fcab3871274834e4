#pragma once
// The weekday questions of grids, lists and prints on the current base:
// the grid weekday of the N-th open day, the names of grid weekdays, the grid
// weekday of a date and the closed days before a weekday. Grid weekdays are
// positions 0..6 from the grid week's first day; day-of-week numbers are
// 1 = Sunday .. 7 = Saturday; open days are ranked from 0 in grid order.
//
// Names come from the translation each time they are asked (a language
// change replaces the texts); a number outside its range names nothing.
#include <QString>
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/objects/Type_Grille.h"
#include "data/shared/Type_JoursSemaine.h"

namespace kvo {

// Day-of-week number 1..7, month 1..12.
QString LibelleJourLong(uint32_t ANumeroJour);
QString LibelleJourCourt(uint32_t ANumeroJour);
QString LibelleMoisLong(uint32_t AMois);
QString LibelleMoisCourt(uint32_t AMois);

// The position of the ARang-th true entry (from 0); 7 when there is none.
uint32_t IndiceDuRangDansJours(uint32_t ARang, const TypeTableauJours& AJours);
// Of the open base of rank AIBase: the grid's days per week when there are
// not ARang + 1 open days; 7 when no base of that rank is open.
uint32_t JourOuvreDeRang(uint32_t AIBase, uint32_t ARang);
// The current base's; 7 when there is none.
uint32_t JourOuvreDeRangCourant(uint32_t ARang);
// The open grid weekdays of the current base (empty without one).
TypeJoursSemaine EnsembleJoursOuvres();
// The grid weekday of the date, open or not (7 without a current base).
uint32_t DateEnIndiceJourOuvre(TDateTime ADate);
// The closed grid weekdays among 0 .. the grid weekday of day-of-week
// ANumeroJour, both included; 0 outside 1..7 or without a current base.
uint32_t NombreJoursNonOuvresJusquA(uint32_t ANumeroJour);
// Empty for a weekday outside 0..6 or without a current base.
QString LibelleJourHebdo(uint32_t AJourHebdo, bool ALong);
QString LibelleJourHebdoCapitalise(uint32_t AJourHebdo, bool ALong, bool ACapitaliser);
// The name of day-of-week ANumeroJour + ADecalage (less 7 above 7).
QString LibelleJourDecale(uint32_t ANumeroJour, uint32_t ADecalage, bool ALong);
// The long name of the ARang-th open day of the current base; empty when none.
QString LibelleJourOuvreDeRang(uint32_t ARang);

}  // namespace kvo
