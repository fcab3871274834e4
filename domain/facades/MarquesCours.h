#pragma once
// The marks that the placement search, the optimiser and the calculation
// driver put on courses between their steps: bit 7 of a course's Familles
// and its previous place (AnciennePlace). Both live in the courses table of
// the current base and are written in memory only (no service, no command,
// no reference check); the other members of Familles are never touched.
#include <cstdint>
#include <span>

#include "core/containers/EnsembleCardinal.h"

namespace kvo {

// Member of TypeCours::Familles that marks a course.
inline constexpr uint8_t cMembreMarqueCours = 7;

// Every course: mark cleared, AnciennePlace := Place.
void InitialiserMarquesCours();
// Marks the courses given, in order. A number that is no course raises
// EExceptionArticleInexistant, the courses before it staying marked.
void MarquerCours(std::span<const uint32_t> ACours);
// AEnsemble emptied, then the marked courses that are not child courses.
void CoursMarques(EnsembleCardinal& AEnsemble);
// Every course: marked when it is no child course and its number is in
// AEnsemble, unmarked otherwise.
void RestaurerMarquesCours(const EnsembleCardinal& AEnsemble);

}  // namespace kvo
