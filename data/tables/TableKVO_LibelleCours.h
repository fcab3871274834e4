#pragma once
// Course titles (a general course, tutorials, practical work ...). Three
// titles are built in: their numbers are registered at load and they can be
// neither changed nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeLibelleCours {
  uint32_t Ident;
  Type_ChaineCourte20 Libelle;
};
KVO_ARTICLE(TableKVO_LibelleCours, TypeLibelleCours, KVO_FIELD(Ident), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeLibelleCours>;

class TXiLibelleCours_Base : public TXiClientServeur<TypeLibelleCours> {
  KVO_CLASS(TXiLibelleCours_Base, TXiClientServeur<TypeLibelleCours>)

 public:
  TXiLibelleCours_Base();
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle);

  TIndexComparaison<TypeLibelleCours>* FIndexParLibelle;

 protected:
  ~TXiLibelleCours_Base() override = default;
};

class TXiLibelleCours : public TXiAvecArticlesPreExistants<TXiLibelleCours_Base> {
  KVO_CLASS(TXiLibelleCours, TXiAvecArticlesPreExistants<TXiLibelleCours_Base>)

 public:
  static TXiLibelleCours* CreerTableIndexee() { return Create<TXiLibelleCours>(); }
  void Assign(TXiLibelleCours* ASource);

 protected:
  ~TXiLibelleCours() override = default;
};

}  // namespace kvo
