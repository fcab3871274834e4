#pragma once
// The public holidays and other days off of the school year, each a span of
// date-times, both ends included. The place queries ask it whether a date is
// off.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeJourFerie {
  uint32_t Ident;
  TDateTime DateDebut;  // unique in the table
  TDateTime DateFin;    // included
};
KVO_ARTICLE(TableKVO_JourFerie, TypeJourFerie, KVO_FIELD(Ident), KVO_FIELD(DateDebut), KVO_FIELD(DateFin))
extern template class TXiClientServeur<TypeJourFerie>;

template <>
struct TDescriptionRelation<TypeJourFerie> {
  static constexpr TypeDescriptionIndexDe<TypeJourFerie> Indexes[] = {{2, true, {"DateDebut"}}};
};

class TXiJourFerie_Base : public TXiRelation_Base<TypeJourFerie> {
  KVO_CLASS(TXiJourFerie_Base, TXiRelation_Base<TypeJourFerie>)

 public:
  TXiJourFerie_Base();

  // The span starting at exactly that date-time; 0 when none.
  uint32_t NumeroArticleDeDateDebut(TDateTime ADateDebut);

  TIndexComparaison<TypeJourFerie>* FIndexParDateDebut;

 protected:
  ~TXiJourFerie_Base() override = default;
};

class TXiJourFerie : public TXiJourFerie_Base {
  KVO_CLASS(TXiJourFerie, TXiJourFerie_Base)

 public:
  using TXiJourFerie_Base::TXiJourFerie_Base;
  static TXiJourFerie* CreerTableIndexee() { return Create<TXiJourFerie>(); }

  // The span holding the date-time (a time of day counts: a span ending at
  // midnight does not hold that day's noon); of overlapping spans, the one
  // starting first. 0 when none.
  uint32_t GetNumeroJourFerieAyantLaDate(TDateTime LaDate);
  bool CEstUnFerie(TDateTime LaDate) { return GetNumeroJourFerieAyantLaDate(LaDate) != 0; }

 protected:
  ~TXiJourFerie() override = default;
};

}  // namespace kvo
