#pragma once
// Objects (by identity) to classes; an absent object reads as TObject.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<TObject*, TClass>;
using TBaseAssociationObjetClasse = TEMPLATE_ASSOC<TObject*, TClass>;

class TAssociationObjetClasse : public TBaseAssociationObjetClasse {
  KVO_CLASS(TAssociationObjetClasse, TBaseAssociationObjetClasse)

 public:
  TAssociationObjetClasse() : inherited(&TObject::StaticClass(), false, false, true) {}

 protected:
  ~TAssociationObjetClasse() override = default;
};

}  // namespace kvo
