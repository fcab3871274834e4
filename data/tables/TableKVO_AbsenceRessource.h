#pragma once
// The absences: one resource (teacher, group, class, part of class or room)
// absent for one reason on one continuous range of annual places, both
// bounds included. The table neither merges nor checks overlapping
// absences, and keeps an absence whose start is after its end as it is
// given. The cancellations of courses, the replacements and the absence
// statistics rest on it.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_MotifAbsenceRessource.h"

namespace kvo {

struct TypeAbsenceRessource {
  uint32_t Ident;
  uint32_t PlaceDebut;   // first annual place, included
  uint32_t PlaceFin;     // last annual place, included
  uint32_t NumeroMotif;  // never 0 once stored
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  QString MemoAbsence;
};
KVO_ARTICLE(TableKVO_AbsenceRessource, TypeAbsenceRessource, KVO_FIELD(Ident), KVO_FIELD(PlaceDebut),
            KVO_FIELD(PlaceFin), KVO_FIELD(NumeroMotif), KVO_FIELD(GenreRessource), KVO_FIELD(NumeroRessource),
            KVO_FIELD(MemoAbsence))
extern template class TXiClientServeur<TypeAbsenceRessource>;

template <>
struct TDescriptionRelation<TypeAbsenceRessource> {
  static constexpr TypeDescriptionIndexDe<TypeAbsenceRessource> Indexes[] = {
      {2, true, {"GenreRessource", "NumeroRessource", "NumeroMotif", "PlaceDebut"}},
      {3, false, {"GenreRessource", "NumeroRessource", "PlaceDebut", "NumeroMotif"}},
      {4, false, {"GenreRessource", "NumeroRessource", "PlaceFin"}},
      {5, false, {"GenreRessource", "PlaceDebut"}},
      {6, false, {"GenreRessource", "PlaceFin"}}};
  // tables: classes, reasons, teachers
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroMotif", 1, false},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessource>}};
};

class TXiAbsenceRessource_Base : public TXiRelation_Base<TypeAbsenceRessource> {
  KVO_CLASS(TXiAbsenceRessource_Base, TXiRelation_Base<TypeAbsenceRessource>)

 public:
  // The classes and teachers tables are kept for the callers; the resource
  // is checked through the base's kind registry.
  TXiAbsenceRessource_Base(TXiClasse* ATableClasse, TXiMotifAbsenceRessource* ATableMotifAbsenceRessource,
                           TXiProfesseur* ATableProfesseur);

  // Whole key; 0 when none.
  uint32_t NumeroArticleDeRessourceMotifEtDebut(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                uint32_t ANumeroMotif, uint32_t APlaceDebut);
  // The absences of one resource, by ascending end place.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeMotifNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiMotifAbsenceRessource* FTableMotifAbsenceRessource;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeAbsenceRessource>* FIndexParRessourceMotifEtDebut;
  TIndexComparaison<TypeAbsenceRessource>* FIndexParRessourceDebutEtMotif;
  TIndexComparaison<TypeAbsenceRessource>* FIndexParRessourceEtFin;
  TIndexComparaison<TypeAbsenceRessource>* FIndexParGenreEtDebut;
  TIndexComparaison<TypeAbsenceRessource>* FIndexParGenreEtFin;

 protected:
  ~TXiAbsenceRessource_Base() override = default;
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  KVO_CLASS(TXiAbsenceRessource, TXiAbsenceRessource_Base)

 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;
  static TXiAbsenceRessource* CreerTableIndexee(TXiClasse* ATableClasse,
                                                TXiMotifAbsenceRessource* ATableMotifAbsenceRessource,
                                                TXiProfesseur* ATableProfesseur) {
    return Create<TXiAbsenceRessource>(ATableClasse, ATableMotifAbsenceRessource, ATableProfesseur);
  }

  // A new absence has no reason until the caller sets one.
  void InitialiserArticle(TypeAbsenceRessource& AAbsence) override;
  // The absences of resources of that kind, by ascending start place.
  TCardinalDynArray NumerosArticlesDuGenre(TypeGenreRessource AGenre);
  // The absences of one resource, by ascending start place, then reason.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenreParDebut(uint32_t ANumero, TypeGenreRessource AGenre);
  // The whole range lies inside the absence (raises EExceptionArticleInexistant
  // for a missing absence).
  bool ContientPlaces(uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin) const;
  // False for an empty list; else every absence has the first one's reason
  // (stops at the first difference; each number must name an absence).
  bool ToutesLesAbsencesOntLeMemeMotif(const TCardinalDynArray& ANumerosAbsences) const;

 protected:
  ~TXiAbsenceRessource() override = default;
};

}  // namespace kvo
