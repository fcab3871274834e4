#pragma once
// Texts (ordinal order, case counts) to objects.
#include <QString>
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<QString, TObject*>;
using TBaseAssociationStringObject = TEMPLATE_ASSOC<QString, TObject*>;

class TAssociationStringObject : public TBaseAssociationStringObject {
  KVO_CLASS(TAssociationStringObject, TBaseAssociationStringObject)

 public:
  TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse)
      : inherited(nullptr, AAvecLookupInverse, ALibererValeurs, true) {}

 protected:
  ~TAssociationStringObject() override = default;
};

}  // namespace kvo
