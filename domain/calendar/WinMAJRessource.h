#pragma once
// The alternations as the resource and period windows ask for them: whether
// a link exists, the calendars of a period, the periods and texts of an
// alternation, the weeks an alternation locks, and whether courses follow a
// calendar with closed weeks. Reads of the current base: nothing (False, 0,
// empty) without one or for a missing article; the routines said to
// position a table leave it on the article found.
//
// The totals of a resource (occupancy, a teacher's weighted service,
// activities outside teaching and half-days of absence) are expensive: they
// are stored per resource, marked stale by the operations that feed them and
// recomputed when read. This unit holds the stale marks (process-wide, one
// set of numbers per resource kind), the weighted hours that one course
// brings to one resource, and the refresh of one resource.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/objects/Duree.h"
#include "core/objects/FormateursDuree.h"
#include "data/params/ParametresProprietes.h"

namespace kvo {

class TBaseXiKVO;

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

// --- resource totals: stale marks, weighted hours and refresh

// --- stale marks

void MarquerRessourceAActualiser(TypeGenreRessource AGenre, uint32_t ANumero);
// The article the kind's table is positioned on (nothing without one).
void MarquerRessourceCouranteAActualiser(const TBaseXiKVO* ABase, TypeGenreRessource AGenre);
// The resource and every resource the walk reaches from it (a class with
// its parts, a part with its class).
void MarquerRessourceEtLieesAActualiser(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
void MarquerRessourcesAActualiser(TypeGenreRessource AGenre, const std::vector<uint32_t>& ANumeros);
// Every resource of the course, of the five kinds, over all weeks.
void MarquerRessourcesCoursAActualiser(const TBaseXiKVO* ABase, uint32_t ANumeroCours);
// The same for the course the courses' table is positioned on.
void MarquerRessourcesCoursCourantAActualiser(const TBaseXiKVO* ABase);
// Every article of the five resource kinds.
void MarquerToutesRessourcesAActualiser(const TBaseXiKVO* ABase);
bool RessourceEstMarquee(TypeGenreRessource AGenre, uint32_t ANumero);
// Empties the marks (a base opened or switched, an occupancy table made or freed).
void ViderMarquesAActualiser();

// The weeks over which occupancy counts: the displayed weeks (WinDomaine)
// within the school year.
TypeDomaine DomaineAffichageOccupation(const TBaseXiKVO* ABase);

// --- weighted hours

// The weekly hours that the course of the course-resource relation brings
// to a resource of kind AGenre: ADuree (the course's weekly duration) scaled
// by the alternation's numerator over the course's potential weeks, times
// the relation's weeks within ADomaine and ALimite over ADomaine's. A zero
// duration when a count is 0 or the relation is missing.
TypeDuree CalculerTauxOccupation(const TBaseXiKVO* ABase, uint32_t ANumeroRelation, TypeGenreRessource AGenre,
                                 TypeDuree ADuree, const TypeDomaine& ADomaine, const TypeDomaine& ALimite);

// The teacher's weighted hours on ADomaine (relations meeting ARestriction
// too when given) of the imposed and placed ordinary courses that are not
// fathers, each course by the alternation determined for it and scaled from
// its week kind to every week; with APonderer, times the teacher's weighting.
// The text is the total, then with AAvecDetails "(" each class "name : hours"
// separated by " ; " ")", the classes in the order first met. Durations are
// written by AFormateur (hours and minutes, "1h30", without one).
QString DetailOccupationParClasse(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, const TypeDomaine& ADomaine,
                                  const TypeDomaine* ARestriction, bool AAvecDetails, bool APonderer,
                                  const TCustomFormateurDuree* AFormateur = nullptr);

// --- refresh

// When the number is not 0 and was marked: unmarks it and refreshes it;
// within a simulation the mark is put back, so that the resource is
// recomputed once the simulation has rolled back. True when refreshed.
bool ActualiserRessourceSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
// The same once the kind's table holds the article (a deleted resource keeps
// its mark and is not recomputed), and for the table's current article.
bool ActualiserRessourceExistanteSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
bool ActualiserRessourceCouranteSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre);
// Recomputes the occupancy record; for a teacher also the weighted service,
// the half-days of absence and the activities outside teaching.
void ActualiserRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);

// A teacher's fields, refreshed first when marked; zero for a missing teacher.
TypeDuree OccupationPondereeProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);
TypeDuree AHEProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);
TypeDuree DechargeProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);
uint32_t DemiJourneesAbsenceProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);
// The same for the teacher the teachers' table is positioned on.
TypeDuree OccupationPondereeProfesseurCourant(TBaseXiKVO* ABase);
TypeDuree AHEProfesseurCourant(TBaseXiKVO* ABase);
TypeDuree DechargeProfesseurCourant(TBaseXiKVO* ABase);
uint32_t DemiJourneesAbsenceProfesseurCourant(TBaseXiKVO* ABase);
// The resource's occupancy, computed when it has no record yet or is marked.
TypeDuree OccupationDeRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
// The occupancy of the current article of the kind's table, and as text.
TypeDuree OccupationDeRessourceCourante(TBaseXiKVO* ABase, TypeGenreRessource AGenre);
QString OccupationDeRessourceEnChaine(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      const TCustomFormateurDuree& AFormateur);
QString OccupationDeRessourceCouranteEnChaine(TBaseXiKVO* ABase, TypeGenreRessource AGenre,
                                              const TCustomFormateurDuree& AFormateur);
// The resource's placed places week by week (classes and parts).
std::array<uint32_t, 52> DureePlaceeDeRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero);

}  // namespace kvo
