#pragma once
// Per meeting session and element (the session itself, a teacher, a guardian
// or one meeting): the map of the minutes of the day at which the element is
// unavailable; at most one map per session and element.
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Rencontre.h"
#include "data/tables/TableKVO_SessionRencontre.h"
#include "data/tables/Type_GenreRencontre.h"
#include "data/tables/Type_IndisponibiliteRencontre.h"

namespace kvo {

struct TypeDisponibiliteRencontre {
  uint32_t Ident;
  uint32_t NumeroSessionRencontre;
  uint32_t NumeroElement;  // in the table of GenreElement
  TypeGenreRencontre GenreElement;
  TypeIndisponibiliteRencontre Indisponibilites;
};
KVO_ARTICLE(TableKVO_DisponibiliteRencontre, TypeDisponibiliteRencontre, KVO_FIELD(Ident),
            KVO_FIELD(NumeroSessionRencontre), KVO_FIELD(NumeroElement), KVO_FIELD(GenreElement),
            KVO_FIELD(Indisponibilites))
extern template class TXiClientServeur<TypeDisponibiliteRencontre>;

template <>
struct TDescriptionRelation<TypeDisponibiliteRencontre> {
  static constexpr TypeDescriptionIndexDe<TypeDisponibiliteRencontre> Indexes[] = {
      {2, true, {"NumeroSessionRencontre", "GenreElement", "NumeroElement"}},
      {3, false, {"GenreElement", "NumeroElement", "NumeroSessionRencontre"}}};
  // tables: teachers, meetings, guardians, sessions
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroSessionRencontre", 3, false},
      {"NumeroElement", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreElement",
       &TypeInfo<TypeGenreRencontre>}};
};

class TXiDisponibiliteRencontre_Base : public TXiRelation_Base<TypeDisponibiliteRencontre> {
  KVO_CLASS(TXiDisponibiliteRencontre_Base, TXiRelation_Base<TypeDisponibiliteRencontre>)

 public:
  TXiDisponibiliteRencontre_Base(TXiProfesseur* ATableProfesseur, TXiRencontre* ATableRencontre,
                                 TXiResponsable* ATableResponsable, TXiSessionRencontre* ATableSessionRencontre);

  uint32_t NumeroArticleDeSession(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreElement,
                                  uint32_t ANumeroElement);
  // By session.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreRencontre AGenre);
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero);

  TXiProfesseur* FTableProfesseur;
  TXiRencontre* FTableRencontre;
  TXiResponsable* FTableResponsable;
  TXiSessionRencontre* FTableSessionRencontre;
  TIndexComparaison<TypeDisponibiliteRencontre>* FIndexParSession;
  TIndexComparaison<TypeDisponibiliteRencontre>* FIndexParElement;

 protected:
  ~TXiDisponibiliteRencontre_Base() override = default;
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  KVO_CLASS(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)

 public:
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;
  static TXiDisponibiliteRencontre* CreerTableIndexee(TXiProfesseur* ATableProfesseur, TXiRencontre* ATableRencontre,
                                                      TXiResponsable* ATableResponsable,
                                                      TXiSessionRencontre* ATableSessionRencontre) {
    return Create<TXiDisponibiliteRencontre>(ATableProfesseur, ATableRencontre, ATableResponsable,
                                             ATableSessionRencontre);
  }

  uint32_t NumeroArticleParSessionEtElement(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreElement,
                                            uint32_t ANumeroElement) {
    return NumeroArticleDeSession(ANumeroSessionRencontre, AGenreElement, ANumeroElement);
  }
  // By a scan: every map of that element number, whatever its kind.
  TCardinalDynArray NumerosArticlesDElementNumero(uint32_t ANumero);

 protected:
  ~TXiDisponibiliteRencontre() override = default;
};

}  // namespace kvo
