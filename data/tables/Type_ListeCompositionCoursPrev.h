#pragma once
// The decomposition of a forecast course's hours into courses: lines of a
// number of courses of one duration, every other week or not, split or not.
// The list is a value with copy on write; its line accessors take -1 for the
// last line and raise ERangeError outside the list.
#include <cstdint>

#include "core/containers/TemplateListe.h"
#include "core/objects/Duree.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeCompositionCoursPrev {
  uint32_t NombreCours;
  TypeDuree DureeCours;
  bool Quinzaine;     // counted for half its hours
  bool Dedoublement;  // counted twice
  // DureeCours within the durations' tolerance.
  friend bool operator==(const TypeCompositionCoursPrev&, const TypeCompositionCoursPrev&) = default;
};
KVO_RECORD(TypeCompositionCoursPrev, KVO_FIELD(NombreCours), KVO_FIELD(DureeCours), KVO_FIELD(Quinzaine),
           KVO_FIELD(Dedoublement))

extern template class TStockagePartage<TypeCompositionCoursPrev>;
extern template class TEMPLATE_LISTE<TypeCompositionCoursPrev, TTraitsEgalite<TypeCompositionCoursPrev>>;
using ListeCompositionCoursPrev = TEMPLATE_LISTE<TypeCompositionCoursPrev, TTraitsEgalite<TypeCompositionCoursPrev>>;

const TTypeInfo* KvoTypeInfo(const ListeCompositionCoursPrev*);

inline void ViderListeCompositionCoursPrev(ListeCompositionCoursPrev& AListe) { AListe.Clear(); }

}  // namespace kvo
