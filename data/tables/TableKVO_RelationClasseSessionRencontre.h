#pragma once
// The classes taking part in a meeting session: one pair per class and
// session.
#include <cstdint>

#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_SessionRencontre.h"

namespace kvo {

struct TypeRelationClasseSessionRencontre {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroSession;
};
KVO_ARTICLE(TableKVO_RelationClasseSessionRencontre, TypeRelationClasseSessionRencontre, KVO_FIELD(Ident),
            KVO_FIELD(NumeroClasse), KVO_FIELD(NumeroSession))
extern template class TXiClientServeur<TypeRelationClasseSessionRencontre>;

template <>
struct TDescriptionRelation<TypeRelationClasseSessionRencontre> {
  static constexpr TypeDescriptionIndexDe<TypeRelationClasseSessionRencontre> Indexes[] = {
      {2, true, {"NumeroSession", "NumeroClasse"}}, {3, false, {"NumeroClasse", "NumeroSession"}}};
  // tables: classes, sessions
  static constexpr TypeDescriptionReference References[] = {{"NumeroClasse", 0, false}, {"NumeroSession", 1, false}};
};

class TXiRelationClasseSessionRencontre_Base : public TXiRelation_Base<TypeRelationClasseSessionRencontre> {
  KVO_CLASS(TXiRelationClasseSessionRencontre_Base, TXiRelation_Base<TypeRelationClasseSessionRencontre>)

 public:
  TXiRelationClasseSessionRencontre_Base(TXiClasse* ATableClasse, TXiSessionRencontre* ATableSessionRencontre);

  uint32_t NumeroArticleDeSessionEtClasse(uint32_t ANumeroSession, uint32_t ANumeroClasse);
  // By session.
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  // By class.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesDeSessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosSessionsDeClasseNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiSessionRencontre* FTableSessionRencontre;
  TIndexComparaison<TypeRelationClasseSessionRencontre>* FIndexParSessionEtClasse;
  TIndexComparaison<TypeRelationClasseSessionRencontre>* FIndexParClasseEtSession;

 protected:
  ~TXiRelationClasseSessionRencontre_Base() override = default;
};

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
  KVO_CLASS(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)

 public:
  using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;
  static TXiRelationClasseSessionRencontre* CreerTableIndexee(TXiClasse* ATableClasse,
                                                              TXiSessionRencontre* ATableSessionRencontre) {
    return Create<TXiRelationClasseSessionRencontre>(ATableClasse, ATableSessionRencontre);
  }

  bool LaClasseNumeroEstLieeALaSessionNumero(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
    return NumeroArticleDeSessionEtClasse(ANumeroSession, ANumeroClasse) != 0;
  }

 protected:
  ~TXiRelationClasseSessionRencontre() override = default;
};

}  // namespace kvo
