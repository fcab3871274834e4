#pragma once
// The annual timetable of a resource: for each week of the year and each
// place of the grid week, the course that occupies the resource and what its
// availabilities say, folded into the week-A and week-B grids that the grid
// windows show.
//
// Row 0 sums up the year, rows 1 to 52 are the weeks; the 53 rows are one
// allocation. Reads outside the rows or beyond the places answer 0 and
// writes there do nothing.
#include <cstdint>
#include <vector>

#include "core/containers/TypeGenreRessource.h"
#include "core/containers/Type_Collections_GenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/rtl/Object.h"
#include "domain/calendar/WinDisponibilite.h"
#include "domain/calendar/WinTypeDispo.h"

namespace kvo {

class TBaseXiKVO;

inline constexpr int32_t cNombreLignesKvOAnnuel = 53;

class TKvOAnnuel : public TObject {
  KVO_CLASS(TKvOAnnuel, TObject)

 public:
  // ATaille places per week, every cell 0; more than cPlacesMaxGrille
  // places raise ERangeError.
  explicit TKvOAnnuel(uint32_t ATaille);
  // A copy with the same size and rows.
  TKvOAnnuel* Dupliquer() const;

  uint32_t Taille() const { return FTaille; }
  // -1 clears every row, 0..52 that row; any other week does nothing.
  void Vider(int32_t ASemaine);
  // The APlacesParJour cells of day AJour of that row into AKVOSimple
  // (nothing when it is nil); cells beyond the rows read 0.
  void CopierSemaineJourDeLKVO(int32_t ANumeroSemaine, uint32_t AJour, uint32_t* AKVOSimple,
                               uint32_t APlacesParJour) const;

  uint32_t Cellule(int32_t ASemaine, uint32_t APlace) const {
    return Dedans(ASemaine, APlace) ? FCellules[Indice(ASemaine, APlace)] : 0;
  }
  uint32_t Valeur(int32_t ASemaine, uint32_t APlace) const { return ValeurCellule(Cellule(ASemaine, APlace)); }
  uint32_t Genres(int32_t ASemaine, uint32_t APlace) const { return GenresCellule(Cellule(ASemaine, APlace)); }
  void SetCellule(int32_t ASemaine, uint32_t APlace, uint32_t ACellule) {
    if (Dedans(ASemaine, APlace)) FCellules[Indice(ASemaine, APlace)] = ACellule;
  }
  // Replaces the value, keeping the kinds.
  void SetValeur(int32_t ASemaine, uint32_t APlace, uint32_t AValeur) {
    if (Dedans(ASemaine, APlace)) OperationRemplacerValeur(FCellules[Indice(ASemaine, APlace)], AValeur);
  }
  // Replaces the kinds, keeping the value.
  void SetGenres(int32_t ASemaine, uint32_t APlace, uint32_t AGenres) {
    if (!Dedans(ASemaine, APlace)) return;
    uint32_t& c = FCellules[Indice(ASemaine, APlace)];
    c = ValeurCellule(c) | GenresCellule(AGenres);
  }

 protected:
  ~TKvOAnnuel() override = default;
  bool Dedans(int32_t ASemaine, uint32_t APlace) const {
    return ASemaine >= 0 && ASemaine < cNombreLignesKvOAnnuel && APlace < FTaille;
  }
  size_t Indice(int32_t ASemaine, uint32_t APlace) const { return size_t(ASemaine) * FTaille + APlace; }

  uint32_t FTaille;
  std::vector<uint32_t> FCellules;  // 53 rows of FTaille cells
};

class TKvOAnnuelRessource : public TKvOAnnuel {
  KVO_CLASS(TKvOAnnuelRessource, TKvOAnnuel)

 public:
  // Sized to the base's places per week. With APourSubstituts the courses
  // are left out on the weeks where they are cancelled.
  TKvOAnnuelRessource(TBaseXiKVO* ABase, bool APourSubstituts);

  void Vider(int32_t ASemaine);

  // Availabilities (but for groups) and courses of the resource on ADomaine.
  void AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                     uint32_t ASaufRelationNumero, bool ATraiterCoursExtraits,
                                     uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine, bool AAvecPartiesLiees);
  void AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                            bool ATraiterCoursExtraits, uint32_t ASaufCoursNumero,
                                            const TypeDomaine& ADomaine, bool AAvecPartiesLiees);
  void AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                     uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine,
                                                     bool AAvecPartiesLiees);

  // The same for the current article of the kind's table; nothing, and no
  // resource counted, when the table is on no article.
  void AjouterCoursDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource, bool AAvecPartiesLiees,
                                              uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine);
  void AjouterDisponibilitesDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource, bool AAvecPartiesLiees,
                                                       uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine);

  // Folds the weeks of ADomaine into week A (fortnight 1) and week B
  // (fortnight 2); a week in neither is skipped.
  void ConvertirEnKvORessource(TypeKVORessource& AKvO, const TypeDomaine& ADomaine) const;
  // Folds the weeks of ADomaine that are not entirely holidays into one grid.
  void ConvertirEnSimpleKvORessource(TypeSimpleKVORessource& AKvO, const TypeDomaine& ADomaine) const;

  uint32_t FNombreRessource = 0;
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  uint32_t FNumeroRessource = 0;
  bool FPourGroupeDeSalles = false;  // cells count courses instead of naming one
  bool FPourSubstituts;

 protected:
  ~TKvOAnnuelRessource() override = default;

 private:
  void NoterRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  void AjouterCours(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ASaufRelationNumero,
                    bool ATraiterCoursExtraits, uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine,
                    bool AAvecPartiesLiees);
  void AjouterDisponibilites(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                             const TypeDomaine& ADomaine, bool AAvecPartiesLiees);
  void AjouterUneDisponibilite(const TypeDisponibilite& ADispo, const TypeDomaine& ADomaine, uint32_t& AVisitees);
  void Replier(TypeSimpleKVORessource& AGrille, bool& APremiere, int32_t ASemaine) const;

  TBaseXiKVO* FBase;
};

// A course number as a cell value; from cValeurPlusieursCours on a number
// cannot be told from "several courses": ERangeError.
uint32_t ValeurDeCours(uint32_t ANumeroCours);

// The resources a walk visits: the resource, and with AAvecPartiesLiees a
// class's parts or a part's class and linked parts (a group's components);
// a room alone, or with ASalleAvecGroupe its room group too.
ListeGenreRessource RessourcesParcourues(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                         bool AAvecPartiesLiees, bool ASalleAvecGroupe = false);

// Per cell of both grids: with ASomme the values add up; otherwise an empty
// target takes the source's value and two different values give
// cValeurPlusieursCours; the kinds are united.
void CumulerGrillesHebdo(bool ASomme, const TypeKVORessource& ASource, TypeKVORessource& ACible);
// Per cell of both grids; with ASoupleCommeDure a soft unavailability of the
// source counts as hard; with AGarderValeurs the target takes the source's
// value and the union of the kinds; otherwise the target keeps kinds only:
// its own when the source's are marked complete and already there, else the
// union without the complete mark.
void FusionnerIndisponibilites(const TypeKVORessource& ASource, TypeKVORessource& ACible, bool AGarderValeurs,
                               bool ASoupleCommeDure);
// The courses of one resource into the grids of their weeks (SemaineA week
// A, SemaineB week B, the others both): counted with AComptage, else named
// keeping the kinds. Fathers and courses leaving the week are skipped, and
// with AAnnulesExclus the courses cancelled on every week of ADomaine.
void CompterCoursParPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AComptage,
                          bool AAnnulesExclus, const TypeDomaine& ADomaine, TypeKVORessource& AGrilles);
// The week-A and week-B grids of a resource: for each of its occurrences
// (a room with its room group) its courses then, but for groups, its
// availabilities, merged with sums when the resource has several
// occurrences or AComptage is set.
void GrilleHebdoRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AComptage,
                          TypeKVORessource& AGrilles, bool AAnnulesExclus, const TypeDomaine& ADomaine);
// The same for the article the kind's table is positioned on; empty grids
// when it is on none.
void GrilleHebdoRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, bool AComptage,
                          TypeKVORessource& AGrilles, bool AAnnulesExclus, const TypeDomaine& ADomaine);

}  // namespace kvo
