#include "data/tables/Type_ListeCompositionCoursPrev.h"

namespace kvo {

template class TStockagePartage<TypeCompositionCoursPrev>;
template class TEMPLATE_LISTE<TypeCompositionCoursPrev, TTraitsEgalite<TypeCompositionCoursPrev>>;

const TTypeInfo* KvoTypeInfo(const ListeCompositionCoursPrev*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkDynArray;
    t.Name = "ListeCompositionCoursPrev";
    t.Size = sizeof(ListeCompositionCoursPrev);
    t.ElemType = TypeInfo<TypeCompositionCoursPrev>();
    return t;
  }();
  return &info;
}

}  // namespace kvo
