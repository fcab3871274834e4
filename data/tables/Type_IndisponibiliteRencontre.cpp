#include "data/tables/Type_IndisponibiliteRencontre.h"

#include "core/objects/MethodesBitSet.h"
#include "core/rtl/Assertions.h"

namespace kvo {

const TTypeInfo* KvoTypeInfo(const TypeIndisponibiliteRencontre*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "TypeIndisponibiliteRencontre";
    t.Size = sizeof(TypeIndisponibiliteRencontre);
    t.ElemType = TypeInfo<uint32_t>();
    t.MinValue = 0;
    t.MaxValue = int64_t(TypeIndisponibiliteRencontre::cNombreMots) - 1;
    return t;
  }();
  return &info;
}

bool EstIndisponibleALaMinute(const TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute) {
  if (AMinute >= cMinutesParJour) {
    KVO_ASSERT_DEBUG(false, "minute hors de la journée");
    return true;
  }
  return TMethodesBitSet::BitIsIncluded(uint16_t(AMinute), AIndisponibilites.FMots);
}

}  // namespace kvo
