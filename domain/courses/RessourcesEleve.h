#pragma once
// The links of the current base's pupils with their classes and parts of
// classes, read through the current articles of the tables.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/tables/IndexXi.h"

namespace kvo {

// Positions the pupil-relation table of the current base on the link of
// that kind and pupil (the first by resource); XiResultatDerniereOperation()
// then tells whether one was found. Without a current base nothing is
// positioned and the result is 0.
void ChercherRelationRessourceEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve);

// Walks the class links of the current pupil: each link and its class made
// current in turn, ACallback called with AData until it answers true. The
// current articles of the links and of the classes are restored on every
// path, a callback that raises included. Answers the callback's last answer
// (false when it never ran, or without a current base or pupil).
bool PourChaqueClasseDeLEleveCourant(void* AData, const TypeProcedureParcoursObject& ACallback);

}  // namespace kvo
