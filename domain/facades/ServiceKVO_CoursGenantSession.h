#pragma once
// The service of the courses that hinder a council session, and the
// procedural routines of the hindering courses: the places where a council
// or a participant is unavailable, marked in place bit sets, and the table of
// the accomplices of a course.
//
// Marks stay inside the arrays they are given: places beyond them and
// ranges whose start is after their end change nothing. The walks leave the
// current articles as they found them on every path.
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

#include "domain/facades/FacadeService.h"
#include "core/tables/IndexXi.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_CoursGenantSession.h"
#include "data/tables/Type_GenreParticipantConseil.h"
#include "domain/courses/CoursComplices.h"

namespace kvo {

#define IServiceCoursGenantSession_METHODES(M)                                                                  \
  M(void, CreerSurModele, 0, (const, TypeCoursGenantSession, ACoursGenantSession), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (val, uint32_t, ANumeroSession), (val, uint32_t, ANumeroCours),                             \
    (val, TypePrioriteCoursGenant, APriorite), (out, uint32_t, ANumeroCree))                                    \
  M(void, CreerPourSession, 0, (val, uint32_t, ANumeroSession))                                                 \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroCoursGenantSession))                                             \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauCoursGenantsSession),              \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierPriorite, 0, (val, uint32_t, ANumeroCoursGenantSession), (val, TypePrioriteCoursGenant, APriorite)) \
  M(IPtr<IResultat>, ModifierPrioriteTableau, 0, (const, TCardinalDynArray, ATableauCoursGenantsSession),       \
    (val, TypePrioriteCoursGenant, APriorite), (val, TypeOptionOperationTableau, AOption))                      \
  M(bool, ChangerPrioriteDuCoursNumeroDeSessionNumero, 0, (val, uint32_t, ANumeroCours),                        \
    (val, uint32_t, ANumeroSession), (val, TypePrioriteCoursGenant, APriorite))                                 \
  M(IPtr<IResultat>, ChangerTableauPrioriteDesCoursDeSessionNumero, 0, (const, TCardinalDynArray, ATableauCours), \
    (val, uint32_t, ANumeroSession), (val, TypePrioriteCoursGenant, APriorite),                                 \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceCoursGenantSession, IInvokable, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceCoursGenantSession>(AListe);
}

// --- unavailable places of a council, one 32-bit word per session place

inline constexpr uint32_t cMarquePlaceIndisponible = 1u << 30;
inline constexpr uint32_t cDeuxiemeMarquePlace = 1u << 26;
inline constexpr uint32_t cMasqueMarquesPlace = 0x7F000000u;
using TypeMotsPlaces = std::vector<uint32_t>;

// The council's unavailabilities by last place, each made current in turn
// until ACallback answers true; answers its last answer.
bool PourChaqueIndisponibiliteConseil(uint32_t ANumeroConseil, void* AData,
                                      const TypeProcedureParcoursObject& ACallback);
// AData: a TypeMotsPlaces. Marks the places of the current unavailability.
bool MarquerPlacesIndisponibiliteConseilCourante(void* AData);
// Brings the marks of AMots into ACible over the first ANombre places.
void FusionnerPlacesIndisponibles(const TypeMotsPlaces& AMots, TypeMotsPlaces& ACible, uint32_t ANombre,
                                  bool ADeuxiemeMarque);
// Marks the council's unavailable places into ACible (ANombre places).
void MarquerIndisponibilitesConseil(uint32_t ANumeroConseil, bool ADeuxiemeMarque, uint32_t ANombre,
                                    TypeMotsPlaces& ACible);

// --- unavailable places of a participant, a set of at most 16,383 places

inline constexpr uint32_t cNombreMaxPlacesParticipant = 0x3FFF;
using TypePlacesParticipant = std::bitset<cNombreMaxPlacesParticipant>;

// The participant's unavailabilities in the session by last place, each
// made current in turn until ACallback answers true.
bool PourChaqueIndisponibiliteParticipant(TypeGenreParticipantConseil AGenre, uint32_t ANumeroParticipant,
                                          uint32_t ANumeroSession, void* AData,
                                          const TypeProcedureParcoursObject& ACallback);
// The current article of the kind's table in the current session of
// FSessionConseil.
bool PourChaqueIndisponibiliteParticipantCourant(TypeGenreParticipantConseil AGenre, void* AData,
                                                 const TypeProcedureParcoursObject& ACallback);
// AData: a TypePlacesParticipant.
bool MarquerPlacesIndisponibiliteParticipantCourante(void* AData);
void MarquerIndisponibilitesParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                        uint32_t ANumeroParticipant, TypePlacesParticipant& APlaces);
// The number of unavailable places; each place appended to AListe when given.
uint32_t CompterPlacesIndisponiblesParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                               uint32_t ANumeroParticipant, TCardinalDynArray* AListe = nullptr);

// --- the accomplices of a course: each accomplice course with the kinds of
// blocking in which it was found

using TypeTableComplices = std::map<uint32_t, TypeGenresBlocage>;

// Fills the table anew for the course over the weeks, place and frequency;
// a child of the course is no accomplice. The current course is restored.
void ComplicesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace,
                      TypeFrequencePlace AFrequence);
void ViderComplices();
bool ComplicesExistent();
// Nil while the table does not exist.
const TypeTableComplices* Complices();

}  // namespace kvo
