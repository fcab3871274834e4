#pragma once
// Classes to classes; an absent class reads as TObject.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"

namespace kvo {

extern template class TEMPLATE_ASSOC<TClass, TClass>;
using TBaseAssociationClasseClasse = TEMPLATE_ASSOC<TClass, TClass>;

class TAssociationClasseClasse : public TBaseAssociationClasseClasse {
  KVO_CLASS(TAssociationClasseClasse, TBaseAssociationClasseClasse)

 public:
  TAssociationClasseClasse() : inherited(&TObject::StaticClass(), false, false, true) {}

 protected:
  ~TAssociationClasseClasse() override = default;
};

}  // namespace kvo
