#pragma once
// The availability side of a resource's grids: the availability layer of the
// week-A and week-B grids, the days that still hold a free run of places,
// what availability covers a place, the availability grid of a course, and
// the cell combiners of the grid in which availabilities are painted.
//
// Everything reads the base given (the current base in the program); a
// missing article or a kind with no availabilities answers nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "data/tables/TableKVO_Disponibilite.h"
#include "domain/calendar/WinTypeDispo.h"

namespace kvo {

class TBaseXiKVO;

// One grid week of cells, and the pair of week A (entry 0) and week B (entry 1).
using TypeSimpleKVORessource = std::vector<uint32_t>;
using TypeKVORessource = std::array<TypeSimpleKVORessource, 2>;
// Both grids sized to the base's places per week, all cells 0.
TypeKVORessource KvORessourceVide(const TBaseXiKVO* ABase);

// The article the kind's table is positioned on; 0 without a table or
// without a current article.
uint32_t NumeroRessourceCourante(const TBaseXiKVO* ABase, TypeGenreRessource AGenre);

// The availability kind's bit in the grids: wish 28, soft 29, hard 30,
// first priority 26, second priority 25.
uint32_t BitGenreDisponibilite(TypeGenreDisponibilite AGenre);
// The article whose availabilities a resource follows: a part its class's,
// a room its room group's; false for a group (no availabilities).
bool ArticleDisponibilitesDeRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeGenreArticleDispo& AGenreArticle, uint32_t& ANumeroArticle);

// Adds the resource's availabilities of ADomaine to both grids: for each
// grid the weeks considered are ADomaine and the fortnight's weeks; an
// availability meeting them marks its places, with the complete bit (27, or
// 24 for a priority) when it covers all of them.
void AjouterCoucheDisponibilites(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeDomaine& ADomaine, TypeKVORessource& AGrilles);

// Per open day (rank order), the weeks of ADomaine in which the day holds
// ANombrePlaces consecutive places whose week is not in AOccupes (one week
// set per place of the grid week; a place beyond it counts as free).
std::vector<TypeDomaine> JoursAvecPlageLibre(const TBaseXiKVO* ABase, const std::vector<TypeDomaine>& AOccupes,
                                             const TypeDomaine& ADomaine, uint32_t ANombrePlaces);
// The same over the course's own hard unavailabilities, the run being its duration.
std::vector<TypeDomaine> JoursPossiblesDuCours(const TBaseXiKVO* ABase, uint32_t ANumeroCours,
                                               const TypeDomaine& ADomaine);
// Over the resource's hard unavailabilities, and its soft ones unless the
// calculation settings say not to apply them to the kind.
std::vector<TypeDomaine> JoursPossiblesDeRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre,
                                                   uint32_t ANumero, const TypeDomaine& ADomaine,
                                                   uint32_t ANombrePlaces);

// The bit of the strongest availability covering the place in that week:
// cBitIndispoDure, else cBitIndispoSouple, else cBitVoeu, else 0.
uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    int32_t ASemaine, uint32_t APlace);
// The same for the article the kind's table is positioned on (0 when on none).
uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, int32_t ASemaine,
                                    uint32_t APlace);
// The bits of every week of ADomaine together.
uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, uint32_t APlace);
// An availability of the resource on ADomaine covers the place: the kinds
// from soft unavailability to second priority with AAvecSouple, from hard
// unavailability without.
bool DisponibiliteCouvrePlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeDomaine& ADomaine, bool AAvecSouple, uint32_t APlace);
// A hard unavailability of the course covers the place in some week.
bool IndisponibiliteCoursCouvrePlace(const TBaseXiKVO* ABase, uint32_t ANumeroCours, uint32_t APlace);

// The current availability record is incompatible with the calendar
// (the test of the availability queries); false without a current record.
bool DisponibiliteIncompatibleAvecCalendrier(const TBaseXiKVO* ABase, uint32_t ANumeroCalendrier);

// The availability grid of a course (its father's for a son) on ADomaine,
// into the pair of course grids (each at least the places of the week).
void GrilleDisponibilitesCours(const TBaseXiKVO* ABase, uint32_t ANumeroCours, TypeKVOCours& AGrilles,
                               const TypeDomaine& ADomaine, bool AMarquer);
// Course-edition encoding: each place of each availability of the resource
// on ADomaine becomes, in both grids, the week-A cell plus bit 27 for a soft
// unavailability or bit 28 for a hard one.
void MarquerDisponibilitesEdition(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine, TypeKVOCours& AGrilles);

// Cell combiners of the availability-entry grid: APeint the painted kind
// bits, ACellule the cell, APeriodeEntiere the painted span is a whole period.
uint32_t CombinerPeindreGrille(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);
uint32_t CombinerRemplacerGenres(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);
uint32_t CombinerEffacer(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);
uint32_t CombinerPeindreExtraction(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);
uint32_t CombinerEffacerExtraction(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);
uint32_t CombinerReinitialiser(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere);

}  // namespace kvo
