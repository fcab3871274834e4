#pragma once
// Arrays of 32-bit reals (tolerant order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesSingle>;
using TBaseArrayOfSingle = ARRAY_Classe<TMethodesSingle>;

class TArrayOfSingle : public TBaseArrayOfSingle {
  KVO_CLASS_ARRAY(TArrayOfSingle, TBaseArrayOfSingle)

 public:
  TArrayOfSingle(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfSingle(ATaille, AIncrementTaille) {}
  explicit TArrayOfSingle(bool ADetacher) : TBaseArrayOfSingle(ADetacher) {}

 protected:
  ~TArrayOfSingle() override = default;
};

}  // namespace kvo
