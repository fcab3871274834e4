#pragma once
// Arrays of Int64 (signed order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesInt64>;
using TBaseArrayOfInt64 = ARRAY_Classe<TMethodesInt64>;

class TArrayOfInt64 : public TBaseArrayOfInt64 {
  KVO_CLASS_ARRAY(TArrayOfInt64, TBaseArrayOfInt64)

 public:
  TArrayOfInt64(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfInt64(ATaille, AIncrementTaille) {}
  explicit TArrayOfInt64(bool ADetacher) : TBaseArrayOfInt64(ADetacher) {}

 protected:
  ~TArrayOfInt64() override = default;
};

}  // namespace kvo
