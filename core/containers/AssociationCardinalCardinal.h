#pragma once
// Cardinal keys to Cardinal values, one or several values per key.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<uint32_t, uint32_t>;
using TBaseAssociationCardinalCardinal = TEMPLATE_ASSOC<uint32_t, uint32_t>;

class TAssociationCardinalCardinal : public TBaseAssociationCardinalCardinal {
  KVO_CLASS(TAssociationCardinalCardinal, TBaseAssociationCardinalCardinal)

 public:
  TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : inherited(ADefaut, AAvecLookupInverse, false, true) {}

 protected:
  ~TAssociationCardinalCardinal() override = default;
};

class TMultiAssociationCardinalCardinal : public TBaseAssociationCardinalCardinal {
  KVO_CLASS(TMultiAssociationCardinalCardinal, TBaseAssociationCardinalCardinal)

 public:
  TMultiAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : inherited(ADefaut, AAvecLookupInverse, false, false) {}

 protected:
  ~TMultiAssociationCardinalCardinal() override = default;
};

}  // namespace kvo
