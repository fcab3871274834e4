#pragma once
// Arrays of Integers (signed order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesInteger>;
using TBaseArrayOfInteger = ARRAY_Classe<TMethodesInteger>;

class TArrayOfInteger : public TBaseArrayOfInteger {
  KVO_CLASS_ARRAY(TArrayOfInteger, TBaseArrayOfInteger)

 public:
  TArrayOfInteger(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfInteger(ATaille, AIncrementTaille) {}
  explicit TArrayOfInteger(bool ADetacher) : TBaseArrayOfInteger(ADetacher) {}

 protected:
  ~TArrayOfInteger() override = default;
};

}  // namespace kvo
