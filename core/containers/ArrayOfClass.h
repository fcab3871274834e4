#pragma once
// Arrays of class references (ordered by class name).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesClass>;
using TBaseArrayOfClass = ARRAY_Classe<TMethodesClass>;

class TArrayOfClass : public TBaseArrayOfClass {
  KVO_CLASS_ARRAY(TArrayOfClass, TBaseArrayOfClass)

 public:
  TArrayOfClass(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfClass(ATaille, AIncrementTaille) {}
  explicit TArrayOfClass(bool ADetacher) : TBaseArrayOfClass(ADetacher) {}

 protected:
  ~TArrayOfClass() override = default;
};

}  // namespace kvo
