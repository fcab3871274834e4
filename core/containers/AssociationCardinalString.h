#pragma once
// Cardinal keys to texts.
#include <QString>
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<uint32_t, QString>;
using TBaseAssociationCardinalString = TEMPLATE_ASSOC<uint32_t, QString>;

class TAssociationCardinalString : public TBaseAssociationCardinalString {
  KVO_CLASS(TAssociationCardinalString, TBaseAssociationCardinalString)

 public:
  TAssociationCardinalString(const QString& ADefaut, bool AAvecLookupInverse)
      : inherited(ADefaut, AAvecLookupInverse, false, true) {}

 protected:
  ~TAssociationCardinalString() override = default;
};

}  // namespace kvo
