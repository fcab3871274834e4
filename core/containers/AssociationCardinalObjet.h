#pragma once
// Cardinal keys to objects (nil by default), freed when the association holds them.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<uint32_t, TObject*>;
using TBaseAssociationCardinalObjet = TEMPLATE_ASSOC<uint32_t, TObject*>;

class TAssociationCardinalObjet : public TBaseAssociationCardinalObjet {
  KVO_CLASS(TAssociationCardinalObjet, TBaseAssociationCardinalObjet)

 public:
  TAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
      : inherited(nullptr, ALookupInverse, ATientObjets, true) {}

 protected:
  ~TAssociationCardinalObjet() override = default;
};

class TMultiAssociationCardinalObjet : public TBaseAssociationCardinalObjet {
  KVO_CLASS(TMultiAssociationCardinalObjet, TBaseAssociationCardinalObjet)

 public:
  TMultiAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
      : inherited(nullptr, ALookupInverse, ATientObjets, false) {}

 protected:
  ~TMultiAssociationCardinalObjet() override = default;
};

}  // namespace kvo
