#pragma once
// The alternations as the resource and period windows ask for them: whether
// a link exists, the calendars of a period, the periods and texts of an
// alternation, the weeks an alternation locks, and whether courses follow a
// calendar with closed weeks. Reads of the current base: nothing (False, 0,
// empty) without one or for a missing article; the routines said to
// position a table leave it on the article found.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "data/params/ParametresProprietes.h"

namespace kvo {

// Positions the link table on the link of the triple; whether it exists.
bool ExisteRelation(uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);
// The calendars of the period, ascending (0 for links without calendar).
std::vector<uint32_t> CalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier);
uint32_t NombreCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier);
// Visits them until AVisiteur answers true; whether one did.
bool VisiterCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier, const std::function<bool(uint32_t)>& AVisiteur);

// The current alternation has a link to a closed period.
bool AlternanceAPeriodeCloturee();
// The labels of the current alternation's periods (the whole year left
// out), in (calendar, period) order: " + " within a calendar, " , " between two.
void StrPeriodesDAlternance(QString& ATexte);
// Positions the alternation table on the alternation of that code; whether found.
bool ChercherAlternanceParCode(const QString& ACode);
// FDomaineVerrouillage: the weeks of the alternation's periods (empty for a
// missing alternation); the rest of AParams untouched.
void DomaineVerrouillageAlternance(uint32_t ANumeroAlternance, TypeParametresVerrouSemaines& AParams);
QString StrCodeAlternance(uint32_t ANumeroAlternance);
QString StrNumerateurAlternance(uint32_t ANumeroAlternance);
uint32_t NombreAlternances();

// The current course is ordinary teaching of a calendar with closed weeks.
bool CalendrierDuCoursACloture();
// The same asked of every course of the resource.
bool RessourceACoursSurCalendrierCloture(TypeGenreRessource AGenre, uint32_t ANumeroRessource);

}  // namespace kvo
