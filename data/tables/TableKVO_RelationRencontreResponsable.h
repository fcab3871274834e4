#pragma once
// The guardians who attend a meeting: a meeting concerns one pupil, and one
// or more of the pupil's guardians come to it (one pair per meeting and
// guardian).
#include <cstdint>

#include "data/shared/TableTav_Responsable.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Rencontre.h"

namespace kvo {

struct TypeRelationRencontreResponsable {
  uint32_t Ident;
  uint32_t NumeroRencontre;
  uint32_t NumeroResponsable;
};
KVO_ARTICLE(TableKVO_RelationRencontreResponsable, TypeRelationRencontreResponsable, KVO_FIELD(Ident),
            KVO_FIELD(NumeroRencontre), KVO_FIELD(NumeroResponsable))
extern template class TXiClientServeur<TypeRelationRencontreResponsable>;

template <>
struct TDescriptionRelation<TypeRelationRencontreResponsable> {
  static constexpr TypeDescriptionIndexDe<TypeRelationRencontreResponsable> Indexes[] = {
      {2, true, {"NumeroRencontre", "NumeroResponsable"}}, {3, false, {"NumeroResponsable", "NumeroRencontre"}}};
  // tables: meetings, guardians
  static constexpr TypeDescriptionReference References[] = {{"NumeroRencontre", 0, false},
                                                            {"NumeroResponsable", 1, false}};
};

class TXiRelationRencontreResponsable_Base : public TXiRelation_Base<TypeRelationRencontreResponsable> {
  KVO_CLASS(TXiRelationRencontreResponsable_Base, TXiRelation_Base<TypeRelationRencontreResponsable>)

 public:
  TXiRelationRencontreResponsable_Base(TXiRencontre* ATableRencontre, TXiResponsable* ATableResponsable);

  uint32_t NumeroArticleDeRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
  // By guardian.
  TCardinalDynArray NumerosArticlesDeRencontreNumero(uint32_t ANumero);
  // By meeting.
  TCardinalDynArray NumerosArticlesDeResponsableNumero(uint32_t ANumero);
  TCardinalDynArray NumerosResponsablesDeRencontreNumero(uint32_t ANumero);
  TCardinalDynArray NumerosRencontresDeResponsableNumero(uint32_t ANumero);

  TXiRencontre* FTableRencontre;
  TXiResponsable* FTableResponsable;
  TIndexComparaison<TypeRelationRencontreResponsable>* FIndexParRencontre;
  TIndexComparaison<TypeRelationRencontreResponsable>* FIndexParResponsable;

 protected:
  ~TXiRelationRencontreResponsable_Base() override = default;
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  KVO_CLASS(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)

 public:
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;
  static TXiRelationRencontreResponsable* CreerTableIndexee(TXiRencontre* ATableRencontre,
                                                            TXiResponsable* ATableResponsable) {
    return Create<TXiRelationRencontreResponsable>(ATableRencontre, ATableResponsable);
  }

  uint32_t NumeroArticleDeRencontreEtResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
    return NumeroArticleDeRencontre(ANumeroRencontre, ANumeroResponsable);
  }
  bool LaRencontreNumeroALeResponsableNumero(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
    return NumeroArticleDeRencontre(ANumeroRencontre, ANumeroResponsable) != 0;
  }
  // The guardian's meetings of that session, by meeting number. A relation
  // always names an existing meeting: a missing one raises
  // EExceptionArticleInexistant.
  TCardinalDynArray NumerosRencontresDeResponsableEtSessionRencontre(uint32_t ANumeroResponsable,
                                                                     uint32_t ANumeroSessionRencontre);
  // The same, about that pupil only.
  TCardinalDynArray NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(uint32_t ANumeroResponsable,
                                                                                           uint32_t ANumeroEleve,
                                                                                           uint32_t ANumeroSession);
  // Relations and meetings that cannot be read are passed over.
  bool IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(uint32_t ANumeroProfesseur,
                                                                        uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroSessionRencontre);
  // The first of the pupil's meetings in the session with that teacher
  // (every teacher for 0) that the guardian attends; 0 when none.
  uint32_t NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(uint32_t ANumeroSession,
                                                                        uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroProfesseur,
                                                                        uint32_t ANumeroEleve);
  bool LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(uint32_t ANumeroSession,
                                                                          uint32_t ANumeroResponsable,
                                                                          uint32_t ANumeroProfesseur,
                                                                          uint32_t ANumeroEleve);
  // No meeting and no guardian yet: the caller sets both.
  void InitialiserArticle(TypeRelationRencontreResponsable& ARelation) override;

 protected:
  ~TXiRelationRencontreResponsable() override = default;
};

}  // namespace kvo
