#pragma once
// The board regimes of pupils (day pupil, half-boarder, boarder): the meals
// taken at school and whether the pupil boards; the long label is unique.
#include <QString>
#include <array>
#include <cstdint>

#include "data/shared/NomenclatureSconet.h"
#include "data/shared/Type_GenreRepasEleve.h"

namespace kvo {

struct TypeRegimeEleve {
  uint32_t Ident;
  QString LibelleCourt;
  QString LibelleLong;
  TypeRepasEleve GenreRegime;
  bool Internat;
  QString CodeSconet;
};
KVO_ARTICLE(TableTav_RegimeEleve, TypeRegimeEleve, KVO_FIELD(Ident), KVO_FIELD(LibelleCourt), KVO_FIELD(LibelleLong),
            KVO_FIELD(GenreRegime), KVO_FIELD(Internat), KVO_FIELD(CodeSconet))
extern template class TXiClientServeur<TypeRegimeEleve>;

template <>
struct TDescriptionRelation<TypeRegimeEleve> : TDescriptionNomenclatureSconet<TypeRegimeEleve> {};

class TXiRegimeEleve_Base : public TXiNomenclatureSconet_Base<TypeRegimeEleve> {
  KVO_CLASS(TXiRegimeEleve_Base, TXiNomenclatureSconet_Base<TypeRegimeEleve>)

 protected:
  ~TXiRegimeEleve_Base() override = default;
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  KVO_CLASS(TXiRegimeEleve, TXiRegimeEleve_Base)

 public:
  static TXiRegimeEleve* CreerTableIndexee() { return Create<TXiRegimeEleve>(); }

  // The regime of empty long label (the empty article of older files); 0 when none.
  uint32_t NumeroAncienArticleVideKVO() { return NumeroArticleDeLibelleLong(QString()); }

 protected:
  ~TXiRegimeEleve() override = default;
};

// The example regimes of a new base, by their long label's translation key.
struct TypeRegimeEleveIntegre {
  const char* CleLibelleLong;
  TypeRepasEleve GenreRegime;
  bool Internat;
};
extern const std::array<TypeRegimeEleveIntegre, 3> cRegimesEleveIntegres;
TypeRegimeEleve ArticleRegimeEleveIntegre(TXiRegimeEleve* ATable, const TypeRegimeEleveIntegre& AModele);

}  // namespace kvo
