#pragma once
// Arrays of dates and times (tolerant order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesDateTime>;
using TBaseArrayOfDateTime = ARRAY_Classe<TMethodesDateTime>;

class TArrayOfDateTime : public TBaseArrayOfDateTime {
  KVO_CLASS_ARRAY(TArrayOfDateTime, TBaseArrayOfDateTime)

 public:
  TArrayOfDateTime(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfDateTime(ATaille, AIncrementTaille) {}
  explicit TArrayOfDateTime(bool ADetacher) : TBaseArrayOfDateTime(ADetacher) {}

 protected:
  ~TArrayOfDateTime() override = default;
};

}  // namespace kvo
