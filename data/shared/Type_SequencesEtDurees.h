#pragma once
// The sequences of a day as the national files give them: 25 entries (from
// 0), each a start time and a length, as the import fills them.
#include <array>
#include <cstdint>

#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeSequenceEtDuree {
  uint32_t HeureDebut;
  uint32_t Duree;
};
KVO_RECORD(TypeSequenceEtDuree, KVO_FIELD(HeureDebut), KVO_FIELD(Duree))

inline constexpr int cNombreSequencesEtDurees = 25;
using TypeSequencesEtDurees = std::array<TypeSequenceEtDuree, cNombreSequencesEtDurees>;
static_assert(sizeof(TypeSequencesEtDurees) == 200);

inline const TTypeInfo* KvoTypeInfo(const TypeSequencesEtDurees*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "TypeSequencesEtDurees";
    t.Size = sizeof(TypeSequencesEtDurees);
    t.ElemType = TypeInfo<TypeSequenceEtDuree>();
    t.MinValue = 0;
    t.MaxValue = cNombreSequencesEtDurees - 1;
    return t;
  }();
  return &info;
}

}  // namespace kvo
