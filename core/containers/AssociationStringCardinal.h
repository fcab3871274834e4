#pragma once
// Texts (ordinal order, case counts) to Cardinal values.
#include <QString>
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<QString, uint32_t>;
using TBaseAssociationStringCardinal = TEMPLATE_ASSOC<QString, uint32_t>;

class TAssociationStringCardinal : public TBaseAssociationStringCardinal {
  KVO_CLASS(TAssociationStringCardinal, TBaseAssociationStringCardinal)

 public:
  TAssociationStringCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : inherited(ADefaut, AAvecLookupInverse, false, true) {}

 protected:
  ~TAssociationStringCardinal() override = default;
};

}  // namespace kvo
