#pragma once
// Signed 64-bit keys to objects.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<int64_t, TObject*>;
using TBaseAssociationInt64Objet = TEMPLATE_ASSOC<int64_t, TObject*>;

class TAssociationInt64Objet : public TBaseAssociationInt64Objet {
  KVO_CLASS(TAssociationInt64Objet, TBaseAssociationInt64Objet)

 public:
  TAssociationInt64Objet(bool ATientObjets, bool ALookupInverse)
      : inherited(nullptr, ALookupInverse, ATientObjets, true) {}

 protected:
  ~TAssociationInt64Objet() override = default;
};

}  // namespace kvo
