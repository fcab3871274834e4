#pragma once
// Classes to objects.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<TClass, TObject*>;
using TBaseAssociationClasseObjet = TEMPLATE_ASSOC<TClass, TObject*>;

class TAssociationClasseObjet : public TBaseAssociationClasseObjet {
  KVO_CLASS(TAssociationClasseObjet, TBaseAssociationClasseObjet)

 public:
  TAssociationClasseObjet(bool ALibererValeurs, bool AAvecLookupInverse)
      : inherited(nullptr, AAvecLookupInverse, ALibererValeurs, true) {}

 protected:
  ~TAssociationClasseObjet() override = default;
};

}  // namespace kvo
