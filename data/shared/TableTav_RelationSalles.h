#pragma once
// Membership of rooms in groups of rooms, with a priority per member. A group
// may be a member of another group. Every upward walk follows a member's
// first group (the smallest group number); walks stop on a number met before,
// so a cyclic membership (a room in itself, A in B in A) cannot hang them.
#include <cstdint>

#include "core/rtl/Set.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

KVO_ENUM(TypeGenreSalle, uint8_t, GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe)
using TypeGenresSalle = TSet<TypeGenreSalle>;

struct TypeRelationSalles {
  uint32_t Ident;
  uint32_t NumeroGroupe;
  uint32_t NumeroSalle;
  uint32_t PrioriteSalle;
};
KVO_ARTICLE(TableTav_RelationSalles, TypeRelationSalles, KVO_FIELD(Ident), KVO_FIELD(NumeroGroupe),
            KVO_FIELD(NumeroSalle), KVO_FIELD(PrioriteSalle))
extern template class TXiClientServeur<TypeRelationSalles>;

template <>
struct TDescriptionRelation<TypeRelationSalles> {
  static constexpr TypeDescriptionIndexDe<TypeRelationSalles> Indexes[] = {
      {2, true, {"NumeroGroupe", "NumeroSalle"}},
      {3, false, {"NumeroSalle", "NumeroGroupe"}},
      {4, false, {"NumeroGroupe", "PrioriteSalle"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroGroupe", 0, false}, {"NumeroSalle", 0, false}};
};

class TXiRelationSalles_Base : public TXiRelation_Base<TypeRelationSalles> {
  KVO_CLASS(TXiRelationSalles_Base, TXiRelation_Base<TypeRelationSalles>)

 public:
  explicit TXiRelationSalles_Base(TXiSalle* ATableSalle);

  uint32_t NumeroArticleDeGroupeEtSalle(uint32_t ANumeroGroupe, uint32_t ANumeroSalle);
  // By ascending priority (index 4); the two names are one lookup.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeGroupeNumeroParPriorite(uint32_t ANumero);
  // By ascending group number.
  TCardinalDynArray NumerosArticlesDeSalleNumero(uint32_t ANumero);
  // The members of a group, by ascending member number.
  TCardinalDynArray NumerosSallesDeGroupeNumero(uint32_t ANumero);
  // The groups of a member, by ascending group number.
  TCardinalDynArray NumerosGroupesDeSalleNumero(uint32_t ANumero);

  TXiSalle* FTableSalle;
  TIndexComparaison<TypeRelationSalles>* FIndexParGroupeEtSalle;
  TIndexComparaison<TypeRelationSalles>* FIndexParSalleEtGroupe;
  TIndexComparaison<TypeRelationSalles>* FIndexParGroupeEtPriorite;

 protected:
  ~TXiRelationSalles_Base() override = default;
};

class TXiRelationSalles : public TXiRelationSalles_Base {
  KVO_CLASS(TXiRelationSalles, TXiRelationSalles_Base)

 public:
  using TXiRelationSalles_Base::TXiRelationSalles_Base;
  static TXiRelationSalles* CreerTableIndexee(TXiSalle* ATableSalle) { return Create<TXiRelationSalles>(ATableSalle); }

  // The member's first group, 0 when none.
  uint32_t NumeroGroupeDeSalles(uint32_t ANumeroSalle);
  // The last group of the upward walk, 0 when the room is in no group.
  uint32_t NumeroGroupeDeSallesRacine(uint32_t ANumeroSalle);
  // The same, the room itself when it is in no group.
  uint32_t NumeroSalleRacineDeSalleNumero(uint32_t ANumeroSalle);
  // A room belongs to itself; 0 belongs to nothing.
  bool LaSalleFaitPartieDuGroupe(uint32_t ANumeroSalle, uint32_t ANumeroGroupe);
  // Empty for a number without article.
  TypeGenresSalle GenresSalle(uint32_t ANumeroSalle);

  // The membership articles of group G whose member is of a kind in S, by
  // ascending member number; a sub-group's single rooms follow it when S holds
  // GS_EstDansUnGroupe (two levels at most).
  TCardinalDynArray NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeGenresSalle AGenres);
  TCardinalDynArray ListeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeGenresSalle AGenres);
  uint32_t NombreSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeGenresSalle AGenres);
  uint32_t PrioriteMaxDeGroupeDeSallesNumero(uint32_t ANumeroGroupeDeSalles);

 protected:
  ~TXiRelationSalles() override = default;

 private:
  TCardinalDynArray Ascendants(uint32_t ANumeroSalle);
  void AjouterArticlesDeGroupe(uint32_t ANumeroGroupe, TypeGenresSalle AGenres, TCardinalDynArray& AResultat,
                               std::vector<uint32_t>& AGroupesVus);
};

}  // namespace kvo
