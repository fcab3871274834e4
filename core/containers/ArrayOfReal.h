#pragma once
// Arrays of 64-bit reals (tolerant order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesReal>;
using TBaseArrayOfReal = ARRAY_Classe<TMethodesReal>;

class TArrayOfReal : public TBaseArrayOfReal {
  KVO_CLASS_ARRAY(TArrayOfReal, TBaseArrayOfReal)

 public:
  TArrayOfReal(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfReal(ATaille, AIncrementTaille) {}
  explicit TArrayOfReal(bool ADetacher) : TBaseArrayOfReal(ADetacher) {}

 protected:
  ~TArrayOfReal() override = default;
};

}  // namespace kvo
