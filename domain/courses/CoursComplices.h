#pragma once
// The search for the accomplices of a course: for the current course of the
// current base, the courses that block it, one set of course numbers per
// blocking kind (a diagnostic of the placement, 0 to 64), over given weeks,
// place and frequency. The placement engine installs the search; until it
// does, every set comes back empty. Tests install their own.
#include <array>
#include <cstdint>
#include <functional>

#include "core/objects/Domaine.h"
#include "core/tables/XiClientServeur.h"
#include "data/shared/Type_FrequencePlace.h"

namespace kvo {

inline constexpr int cNombreGenresBlocage = 65;
using TypeComplicesParGenre = std::array<TCardinalDynArray, cNombreGenresBlocage>;
// The kinds of blocking the search looks at; every kind by default.
using TypeGenresBlocage = TSet<uint8_t, 0, 71>;

using TypeRechercheComplices = std::function<void(const TypeDomaine& ADomaine, const TypeGenresBlocage& ADiagnostics,
                                                  TypeComplicesParGenre& AComplices, TypeFrequencePlace AFrequence,
                                                  uint32_t APlace)>;

struct TCoursComplices {
  // Fills AComplices (emptied first).
  static void ChercherTousComplicesCoursCourant(const TypeDomaine& ADomaine, const TypeGenresBlocage& ADiagnostics,
                                                TypeComplicesParGenre& AComplices, TypeFrequencePlace AFrequence,
                                                uint32_t APlace);
  // Installs the search (an empty one takes it away); answers the previous one.
  static TypeRechercheComplices Installer(TypeRechercheComplices ARecherche);
  static TypeGenresBlocage TousLesGenres();
};

}  // namespace kvo
