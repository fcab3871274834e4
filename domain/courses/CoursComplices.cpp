#include "domain/courses/CoursComplices.h"

#include <utility>

namespace kvo {

namespace {
TypeRechercheComplices& Recherche() {
  static TypeRechercheComplices r;
  return r;
}
}  // namespace

void TCoursComplices::ChercherTousComplicesCoursCourant(const TypeDomaine& ADomaine,
                                                        const TypeGenresBlocage& ADiagnostics,
                                                        TypeComplicesParGenre& AComplices,
                                                        TypeFrequencePlace AFrequence, uint32_t APlace) {
  for (TCardinalDynArray& s : AComplices) s.clear();
  if (Recherche()) Recherche()(ADomaine, ADiagnostics, AComplices, AFrequence, APlace);
}

TypeRechercheComplices TCoursComplices::Installer(TypeRechercheComplices ARecherche) {
  return std::exchange(Recherche(), std::move(ARecherche));
}

TypeGenresBlocage TCoursComplices::TousLesGenres() {
  TypeGenresBlocage g;
  for (uint8_t k = 0; k < cNombreGenresBlocage; ++k) g.Inclure(k);
  return g;
}

}  // namespace kvo
