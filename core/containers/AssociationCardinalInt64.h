#pragma once
// Cardinal keys to signed 64-bit values.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<uint32_t, int64_t>;
using TBaseAssociationCardinalInt64 = TEMPLATE_ASSOC<uint32_t, int64_t>;

class TAssociationCardinalInt64 : public TBaseAssociationCardinalInt64 {
  KVO_CLASS(TAssociationCardinalInt64, TBaseAssociationCardinalInt64)

 public:
  TAssociationCardinalInt64(int64_t ADefaut, bool AAvecLookupInverse)
      : inherited(ADefaut, AAvecLookupInverse, false, true) {}

 protected:
  ~TAssociationCardinalInt64() override = default;
};

}  // namespace kvo
