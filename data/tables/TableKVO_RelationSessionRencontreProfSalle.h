#pragma once
// The rooms in which the teachers receive families during a meeting session:
// one triple per teacher, session and room (a teacher may have several rooms
// in one session).
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_SessionRencontre.h"

namespace kvo {

struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident;
  uint32_t NumeroProfesseur;
  uint32_t NumeroSalle;
  uint32_t NumeroSessionRencontre;
};
KVO_ARTICLE(TableKVO_RelationSessionRencontreProfSalle, TypeRelationSessionRencontreProfSalle, KVO_FIELD(Ident),
            KVO_FIELD(NumeroProfesseur), KVO_FIELD(NumeroSalle), KVO_FIELD(NumeroSessionRencontre))
extern template class TXiClientServeur<TypeRelationSessionRencontreProfSalle>;

template <>
struct TDescriptionRelation<TypeRelationSessionRencontreProfSalle> {
  static constexpr TypeDescriptionIndexDe<TypeRelationSessionRencontreProfSalle> Indexes[] = {
      {2, true, {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroSalle"}},
      {3, false, {"NumeroSalle", "NumeroSessionRencontre", "NumeroProfesseur"}},
      {4, false, {"NumeroSessionRencontre", "NumeroProfesseur", "NumeroSalle"}}};
  // tables: teachers, rooms, sessions
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroProfesseur", 0, false}, {"NumeroSalle", 1, false}, {"NumeroSessionRencontre", 2, false}};
};

class TXiRelationSessionRencontreProfSalle_Base : public TXiRelation_Base<TypeRelationSessionRencontreProfSalle> {
  KVO_CLASS(TXiRelationSessionRencontreProfSalle_Base, TXiRelation_Base<TypeRelationSessionRencontreProfSalle>)

 public:
  TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle,
                                            TXiSessionRencontre* ATableSessionRencontre);

  uint32_t NumeroArticleDeProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre,
                                     uint32_t ANumeroSalle);
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSalleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero);

  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TXiSessionRencontre* FTableSessionRencontre;
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexParProfesseur;
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexParSalle;
  TIndexComparaison<TypeRelationSessionRencontreProfSalle>* FIndexParSession;

 protected:
  ~TXiRelationSessionRencontreProfSalle_Base() override = default;
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
  KVO_CLASS(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)

 public:
  using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;
  static TXiRelationSessionRencontreProfSalle* CreerTableIndexee(TXiProfesseur* ATableProfesseur,
                                                                 TXiSalle* ATableSalle,
                                                                 TXiSessionRencontre* ATableSessionRencontre) {
    return Create<TXiRelationSessionRencontreProfSalle>(ATableProfesseur, ATableSalle, ATableSessionRencontre);
  }

  // The teacher's rooms in that session, by room number.
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(uint32_t ANumeroSessionRencontre,
                                                                              uint32_t ANumeroProfesseur);
  // The empty teacher and the empty room; the session left to the caller.
  void InitialiserArticle(TypeRelationSessionRencontreProfSalle& ARelation) override;

 protected:
  ~TXiRelationSessionRencontreProfSalle() override = default;
};

}  // namespace kvo
