#pragma once
// When the timetable of each resource was last published, week by week: one
// article per resource, kind of publication and calendar.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/rtl/DateTime.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_Salle.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/Type_GenrePublication.h"
#include "data/tables/Type_QuantiteViolation.h"

namespace kvo {

// A date-time per week 1 to 52 (0: never); another week raises ERangeError.
using TypeDatesPublicationParSemaine = TTableauHebdomadaire<TDateTime>;
static_assert(sizeof(TypeDatesPublicationParSemaine) == 52 * sizeof(TDateTime));

struct TypePublication {
  uint32_t Ident;
  TypeGenreRessourceEx GenreRessource;
  uint32_t NumeroRessource;  // in the table of its kind; never 0
  TypeGenrePublication GenrePublication;
  TypeDatesPublicationParSemaine DatesPublication;
  uint32_t NumeroCalendrier;  // 0: none
};
KVO_ARTICLE(TableKVO_Publication, TypePublication, KVO_FIELD(Ident), KVO_FIELD(GenreRessource),
            KVO_FIELD(NumeroRessource), KVO_FIELD(GenrePublication), KVO_FIELD(DatesPublication),
            KVO_FIELD(NumeroCalendrier))
extern template class TXiClientServeur<TypePublication>;

template <>
struct TDescriptionRelation<TypePublication> {
  static constexpr TypeDescriptionIndexDe<TypePublication> Indexes[] = {
      {2, true, {"GenrePublication", "GenreRessource", "NumeroRessource", "NumeroCalendrier"}}};
  // tables: calendars, classes, pupils, groups, parts of classes, teachers,
  // guardians, rooms; the resource's table comes from the kind registry
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroCalendrier", 0, true},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessourceEx>}};
};

class TXiPublication_Base : public TXiRelation_Base<TypePublication> {
  KVO_CLASS(TXiPublication_Base, TXiRelation_Base<TypePublication>)

 public:
  TXiPublication_Base(TXiCalendrier* ATableCalendrier, TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                      TXiGroupe* ATableGroupe, TXiPartieDeClasse* ATablePartieDeClasse,
                      TXiProfesseur* ATableProfesseur, TXiResponsable* ATableResponsable, TXiSalle* ATableSalle);

  uint32_t NumeroArticleDeGenrePublicationRessourceEtCalendrier(TypeGenrePublication AGenrePublication,
                                                                TypeGenreRessourceEx AGenreRessource,
                                                                uint32_t ANumeroRessource, uint32_t ANumeroCalendrier);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessourceEx AGenre);

  TXiCalendrier* FTableCalendrier;
  TXiClasse* FTableClasse;
  TXiEleve* FTableEleve;
  TXiGroupe* FTableGroupe;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TXiProfesseur* FTableProfesseur;
  TXiResponsable* FTableResponsable;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypePublication>* FIndexParGenrePublicationRessourceEtCalendrier;

 protected:
  ~TXiPublication_Base() override = default;
};

class TXiPublication : public TXiPublication_Base {
  KVO_CLASS(TXiPublication, TXiPublication_Base)

 public:
  using TXiPublication_Base::TXiPublication_Base;
  static TXiPublication* CreerTableIndexee(TXiCalendrier* ATableCalendrier, TXiClasse* ATableClasse,
                                           TXiEleve* ATableEleve, TXiGroupe* ATableGroupe,
                                           TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                           TXiResponsable* ATableResponsable, TXiSalle* ATableSalle) {
    return Create<TXiPublication>(ATableCalendrier, ATableClasse, ATableEleve, ATableGroupe, ATablePartieDeClasse,
                                  ATableProfesseur, ATableResponsable, ATableSalle);
  }

 protected:
  ~TXiPublication() override = default;
};

}  // namespace kvo
