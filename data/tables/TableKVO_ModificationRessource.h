#pragma once
// When each resource's timetable was last modified, week by week: one
// article per resource and kind of modification, holding a date-time for
// each week 1 to 52 (0: never stamped). The services stamp it whenever a
// course of the resource changes.
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/Type_GenreModificationRessource.h"
#include "data/tables/Type_QuantiteViolation.h"

namespace kvo {

struct TypeModificationRessource {
  uint32_t Ident;
  TypeGenreRessourceEx GenreRessource;
  uint32_t NumeroRessource;  // never 0
  TypeGenreModificationRessource GenreModification;
  TTableauHebdomadaire<TDateTime> DatesModification;  // weeks 1 to 52; another week raises ERangeError
};
KVO_ARTICLE(TableKVO_ModificationRessource, TypeModificationRessource, KVO_FIELD(Ident), KVO_FIELD(GenreRessource),
            KVO_FIELD(NumeroRessource), KVO_FIELD(GenreModification), KVO_FIELD(DatesModification))
extern template class TXiClientServeur<TypeModificationRessource>;

template <>
struct TDescriptionRelation<TypeModificationRessource> {
  static constexpr TypeDescriptionIndexDe<TypeModificationRessource> Indexes[] = {
      {2, true, {"GenreRessource", "NumeroRessource", "GenreModification"}}};
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessourceEx>}};
};

class TXiModificationRessource_Base : public TXiRelation_Base<TypeModificationRessource> {
  KVO_CLASS(TXiModificationRessource_Base, TXiRelation_Base<TypeModificationRessource>)

 public:
  // The resource tables are kept for the callers; the resource is checked
  // through the base's kind registry.
  TXiModificationRessource_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiGroupe* ATableGroupe,
                                TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                TXiResponsable* ATableResponsable, TXiSalle* ATableSalle);

  // Whole key; 0 when none.
  uint32_t NumeroArticleDeGenreModificationEtRessource(TypeGenreRessourceEx AGenreRessource,
                                                       uint32_t ANumeroRessource,
                                                       TypeGenreModificationRessource AGenreModification);
  // The stamp articles of one resource, by modification kind.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessourceEx AGenre);

  TXiClasse* FTableClasse;
  TXiEleve* FTableEleve;
  TXiGroupe* FTableGroupe;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TXiProfesseur* FTableProfesseur;
  TXiResponsable* FTableResponsable;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypeModificationRessource>* FIndexParGenreModificationEtRessource;

 protected:
  ~TXiModificationRessource_Base() override = default;
};

class TXiModificationRessource : public TXiModificationRessource_Base {
  KVO_CLASS(TXiModificationRessource, TXiModificationRessource_Base)

 public:
  using TXiModificationRessource_Base::TXiModificationRessource_Base;
  static TXiModificationRessource* CreerTableIndexee(TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                                                     TXiGroupe* ATableGroupe, TXiPartieDeClasse* ATablePartieDeClasse,
                                                     TXiProfesseur* ATableProfesseur,
                                                     TXiResponsable* ATableResponsable, TXiSalle* ATableSalle) {
    return Create<TXiModificationRessource>(ATableClasse, ATableEleve, ATableGroupe, ATablePartieDeClasse,
                                            ATableProfesseur, ATableResponsable, ATableSalle);
  }

 protected:
  ~TXiModificationRessource() override = default;
};

}  // namespace kvo
