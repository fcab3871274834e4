#pragma once
// The resources of a course gathered into per-kind arrays of article
// numbers, and the walks over them: the resources of a course (and of its
// child courses) whose link to the course meets a set of weeks, the
// resources linked to a resource (a part of a class and its class), the
// name-order ranks of resources. The forms without tables walk the current
// base (BaseXiCourante); with no base open they visit nothing.
//
//   TypeTableauDeRessources r;
//   RemplirRessourcesDuCours(cours, semaines, r);   // r[Salle], r[Professeur] ... ascending
#include <cstdint>

#include "core/objects/Domaine.h"
#include "data/objects/TypeTableauIndices.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

// The table of each resource kind.
using TypeTablesRessources = TEnumArray<TypeGenreRessource, TXiClientServeur_*>;

// What a walk hands its visitor: the caller's data, the resource's kind and
// number, and the tables of the kinds (the kind's own table is positioned on
// the resource during the visit).
struct TypeRessourceVisitee {
  void* Donnees = nullptr;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  const TypeTablesRessources* Tables = nullptr;
};
// True stops the walk.
using TypeVisiteurRessource = bool (*)(const TypeRessourceVisitee& ARessource);

// The resource tables the relation table checks its links against.
TypeTablesRessources TablesRessourcesDeRelations(TXiRelationCoursRessource* ARelations);

// The links of the course and of its ordinary-teaching sons, in (course,
// kind, resource) order; a link is visited when its weeks meet ADomaine,
// with ATousDomaines always, with AAussiDomaineVide also when it has no
// week. An empty ADomaine visits nothing unless one of the two is set; a
// resource that is not an article is left out. True when a visitor stopped.
bool ParcourirRessourcesDeCoursSurDomaine(TXiRelationCoursRessource* ARelations, uint32_t ANumeroCours,
                                          TypeVisiteurRessource AVisiteur, void* ADonnees, const TypeDomaine& ADomaine,
                                          bool AAussiDomaineVide = false, bool ATousDomaines = false);
bool ParcourirRessourcesDeCoursSurDomaine(uint32_t ANumeroCours, TypeVisiteurRessource AVisiteur, void* ADonnees,
                                          const TypeDomaine& ADomaine, bool AAussiDomaineVide = false,
                                          bool ATousDomaines = false);
// The same for the current article of the course table.
bool ParcourirRessourcesDeCoursCourantSurDomaine(TypeVisiteurRessource AVisiteur, void* ADonnees,
                                                 const TypeDomaine& ADomaine, bool AAussiDomaineVide = false,
                                                 bool ATousDomaines = false);
// The links of AGenre only, for the current course (of ARelations' course
// table, else of the current base).
bool ParcourirRessourcesDuGenreDeCoursCourantSurDomaine(TypeGenreRessource AGenre, TypeVisiteurRessource AVisiteur,
                                                        void* ADonnees, const TypeDomaine& ADomaine,
                                                        bool AAussiDomaineVide = false, bool ATousDomaines = false,
                                                        TXiRelationCoursRessource* ARelations = nullptr);
// The current article of AGenre's table, then, with AAussiClasseMere, the
// class of a part of a class and, with AAussiPartiesLiees, the parts of a
// class. True when a visitor stopped.
bool ParcourirRessourcesLieesDuGenre(const TypeTablesRessources& ATables, TypeGenreRessource AGenre,
                                     TypeVisiteurRessource AVisiteur, void* ADonnees, bool AAussiClasseMere,
                                     bool AAussiPartiesLiees);

// --- filling arrays (Donnees: the TypeTableauDeRessources)

void RemplirRessourcesDuCours(TXiRelationCoursRessource* ARelations, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                              TypeTableauDeRessources& ATableau);
void RemplirRessourcesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeTableauDeRessources& ATableau);
void RemplirRessourcesDuCoursCourant(const TypeDomaine& ADomaine, TypeTableauDeRessources& ATableau);
// Each number becomes its rank in its table's name order (index 2), the
// arrays kept ascending; a number that is not an article becomes 0 (once).
void TableauDeRessourcesEnRangsParNom(const TypeTablesRessources& ATables, TypeTableauDeRessources& ATableau);
void TableauDeRessourcesEnRangsParNom(TypeTableauDeRessources& ATableau);

// Visitors: add or remove (sorted) the visited number in the array of its
// kind; add the name-order rank of the kind's current article; remove the
// current article of the kind and the resources linked to it.
bool AjouterRessourceVisitee(const TypeRessourceVisitee& ARessource);
bool EnleverRessourceVisitee(const TypeRessourceVisitee& ARessource);
bool AjouterRangArticleCourant(const TypeRessourceVisitee& ARessource);
bool EnleverRessourcesLiees(const TypeRessourceVisitee& ARessource);

}  // namespace kvo
